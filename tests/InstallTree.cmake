# `cmake --install` into a temporary prefix: the installed binary finds the assets installed
# beside it (share/herocircle), not the checkout's, and plays; the same after the tree is moved.
# Expects BUILD (the build tree) and WORK.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix --component Unspecified
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${err}")
endif()
foreach(file bin/herocircle share/herocircle/Config/System/Role.txt share/applications/herocircle.desktop
             share/metainfo/io.herocircle.herocircle.metainfo.xml share/icons/hicolor/256x256/apps/herocircle.png)
  if(NOT EXISTS ${WORK}/prefix/${file})
    message(FATAL_ERROR "the install left out ${file}")
  endif()
endforeach()

function(play tree)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=HERO_CIRCLE_ASSETS
                          ${tree}/bin/herocircle --headless --fresh --seconds 3 --data-dir ${WORK}/data-${ARGV1}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the installed game in ${tree} failed (${rc}):\n${out}\n${err}")
  endif()
  if(NOT "${out}${err}" MATCHES "assets ${tree}/share/herocircle")
    message(FATAL_ERROR "the installed game in ${tree} did not read its own assets:\n${out}\n${err}")
  endif()
endfunction()
play(${WORK}/prefix first)
file(RENAME ${WORK}/prefix ${WORK}/moved)
play(${WORK}/moved second)
