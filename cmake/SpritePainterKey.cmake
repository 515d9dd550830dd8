# cmake -DROOT=<source dir> -DOUT=<header> -P SpritePainterKey.cmake
# Writes the key of the sprite cache: a hash of every source that paints sprites (those naming
# SpritePainter or RegisterPainter) and of the painter itself, so that changing any of them makes
# the game paint its sprites afresh instead of showing the cached pictures. Runs on every build;
# the header is rewritten only when the key changes.
file(GLOB_RECURSE candidates "${ROOT}/engine/*.h" "${ROOT}/engine/*.cpp" "${ROOT}/game/*.h" "${ROOT}/game/*.cpp")
list(SORT candidates)
set(all "")
foreach(f ${candidates})
  file(READ "${f}" text)
  string(FIND "${text}" "SpritePainter" painter)
  string(FIND "${text}" "RegisterPainter" registers)
  if(painter GREATER -1 OR registers GREATER -1)
    file(RELATIVE_PATH rel "${ROOT}" "${f}")
    string(SHA256 h "${text}")
    string(APPEND all "${rel} ${h}\n")
  endif()
endforeach()
string(SHA256 key "${all}")
string(SUBSTRING "${key}" 0 16 key)
set(content "#pragma once\n// Made by the build (cmake/SpritePainterKey.cmake): the sprite cache's key.\n#include <cstdint>\n\nnamespace app {\ninline constexpr uint64_t kSpritePainterKey = 0x${key}ull;\n}  // namespace app\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
else()
  set(old "")
endif()
if(NOT old STREQUAL content)
  file(WRITE "${OUT}" "${content}")
endif()
