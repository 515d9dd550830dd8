# Every dependency is a Debian package (scripts/setup installs them); nothing is vendored.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(glm REQUIRED)
find_package(Freetype REQUIRED)
find_package(GTest REQUIRED)
find_package(ZLIB REQUIRED)
if(HC_BENCH)
  find_package(benchmark REQUIRED)
endif()
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(GMPXX REQUIRED IMPORTED_TARGET gmpxx gmp)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)

# Recast/Detour ship no CMake or pkg-config files on Debian 12: find the headers and libraries.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation recast REQUIRED)
foreach(lib Recast Detour DetourCrowd DetourTileCache)
  find_library(${lib}_LIBRARY NAMES ${lib} REQUIRED)
endforeach()
add_library(hc_recast INTERFACE)
target_include_directories(hc_recast INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(hc_recast INTERFACE ${DetourTileCache_LIBRARY} ${DetourCrowd_LIBRARY}
                      ${Detour_LIBRARY} ${Recast_LIBRARY})

# stb is header-only; Debian puts it under /usr/include/stb.
find_path(STB_INCLUDE_DIR stb_image_write.h PATH_SUFFIXES stb REQUIRED)
add_library(hc_stb INTERFACE)
target_include_directories(hc_stb INTERFACE ${STB_INCLUDE_DIR})
