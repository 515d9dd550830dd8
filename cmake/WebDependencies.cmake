# The web build's libraries: each built for WebAssembly from its Debian source package by
# web/deps/build-libs into HC_WEB_DEPS (headers of the header-only ones linked from the Debian
# packages), offered under the target names the desktop's find_package and pkg-config give, so
# the modules link the same names on both builds.
set(HC_WEB_DEPS "${CMAKE_BINARY_DIR}/deps/prefix" CACHE PATH "Where web/deps/build-libs installed the libraries")
if(NOT EXISTS "${HC_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "no web libraries in ${HC_WEB_DEPS}: run web/deps/build-libs (scripts/web does)")
endif()

function(hc_web_library target)
  cmake_parse_arguments(W "" "" "LIBS;INCLUDES;LINK" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(lib ${W_LIBS})
    list(APPEND libs "${HC_WEB_DEPS}/lib/${lib}")
  endforeach()
  set(includes "${HC_WEB_DEPS}/include")
  foreach(dir ${W_INCLUDES})
    list(APPEND includes "${HC_WEB_DEPS}/include/${dir}")
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}"
                                             INTERFACE_LINK_LIBRARIES "${libs};${W_LINK}")
endfunction()

# SDL's audio and timers call two of the compiler's JavaScript helpers, which a page keeps only
# when asked (web/src/sdl-library-funcs.json names them).
hc_web_library(PkgConfig::SDL2 LIBS libSDL2.a
               LINK "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/src/sdl-library-funcs.json")
hc_web_library(PkgConfig::SDL2_MIXER LIBS libSDL2_mixer.a)
set(SDL2_MIXER_INCLUDE_DIRS "${HC_WEB_DEPS}/include")
hc_web_library(PkgConfig::GMPXX LIBS libgmpxx.a libgmp.a)
hc_web_library(PkgConfig::PUGIXML LIBS libpugixml.a)
hc_web_library(ZLIB::ZLIB LIBS libz.a)
hc_web_library(SQLite::SQLite3 LIBS libsqlite3.a)
hc_web_library(Freetype::Freetype LIBS libfreetype.a libz.a INCLUDES freetype2)
hc_web_library(hc_recast LIBS libDetourTileCache.a libDetourCrowd.a libDetour.a libRecast.a INCLUDES recastnavigation)
hc_web_library(glm::glm)
hc_web_library(nlohmann_json::nlohmann_json)
hc_web_library(hc_stb INCLUDES stb)
# WebGL 2 is GLES 3; the headers are the compiler's own.
hc_web_library(PkgConfig::GLES LINK "-sMIN_WEBGL_VERSION=2;-sMAX_WEBGL_VERSION=2")
# The page runs on one thread: no SharedArrayBuffer, so any static host can serve it.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# Desktop pieces that have no place in a page; web/src has a stand-in behind the same header.
set(HC_LEFT_OUT
    ${CMAKE_SOURCE_DIR}/app/shell/GlxSubBuffer.cpp      # X11's sub-buffer copy
    ${CMAKE_SOURCE_DIR}/app/runner/DataFolderLock.cpp   # a file lock: the page takes a Web Lock
    ${CMAKE_SOURCE_DIR}/app/runner/HeapTuning.cpp       # glibc's allocator settings
    ${CMAKE_SOURCE_DIR}/engine/audio/MixerLibrary.cpp   # dlopen: the mixer is linked in
    ${CMAKE_SOURCE_DIR}/game/tables/ZipLibrary.cpp      # the spreadsheet reader (libzip)
    ${CMAKE_SOURCE_DIR}/game/tables/XlsxReader.cpp)
list(APPEND HC_LEFT_OUT ${CMAKE_SOURCE_DIR}/engine/input/Clipboard.cpp)  # the page's clipboard

# The game throws and catches (JSON, table readers): the page keeps C++ exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# C++20's <coroutine> over the compiler library's std::experimental one (web/compat/coroutine).
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Debian's emscripten runs its JavaScript tools with Debian's node modules (acorn, ...).
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
