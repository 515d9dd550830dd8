# What `cmake --install` puts under the prefix, and the Debian package CPack makes of it
# (scripts/package). The binary finds share/herocircle from its own place at run time, so the
# installed tree can be moved; the data folder stays the player's XDG one.
include(GNUInstallDirs)
set(CMAKE_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/herocircle)
# Debian keeps games' programs in /usr/games (scripts/package sets games); a local prefix uses bin.
set(HC_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR} CACHE STRING "Where below the prefix the game's binary goes")

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS herocircle RUNTIME DESTINATION ${HC_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/herocircle
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/herocircle.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/io.herocircle.herocircle.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/herocircle-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME herocircle.png)
endforeach()

# The manual page and the changelog go compressed, as Debian keeps them.
set(hc_docs ${CMAKE_BINARY_DIR}/packaging)
add_custom_command(OUTPUT ${hc_docs}/herocircle.6.gz ${hc_docs}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${hc_docs}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/herocircle.6 ${CMAKE_SOURCE_DIR}/packaging/changelog
          ${hc_docs}
  COMMAND gzip -9nf ${hc_docs}/herocircle.6 ${hc_docs}/changelog
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/herocircle.6 ${CMAKE_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressed manual page and changelog" VERBATIM)
add_custom_target(packaging_docs ALL DEPENDS ${hc_docs}/herocircle.6.gz ${hc_docs}/changelog.gz)
install(FILES ${hc_docs}/herocircle.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${hc_docs}/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Screenshots the runner took for the metainfo (scripts/package makes them before it packs).
install(DIRECTORY ${CMAKE_BINARY_DIR}/screenshots/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/screenshots OPTIONAL
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME herocircle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Hero Circle developers <developers@herocircle.io>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle merge game of heroes on a turning ring")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Heroes of levels 1 to 68 stand on thirty slots of a turning ring; two of\nthe same level merge into the next, and every hero earns gold, also while\nthe game is closed. A shop, a world map with battles of five waves, weapons,\nstone, captives, boosts, an airship and a tutorial complete the game.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://herocircle.io/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the binary links come from dpkg-shlibdeps; the Chinese font it reads and the
# sound library it opens at run time are named here. libzip only serves --tables-from.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei, libsdl2-mixer-2.0-0")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libegl-mesa0, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libzip4")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
