# Script lines whose numbers are out of range are malformed lines (exit 2, the line named), never
# a run of no frames or of days; a script file that is empty (or blank) or a folder is refused with
# the reason instead of playing in real time until killed.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(lines "wait 1e300" "wait 1e9" "wait -1" "wait nan" "wait inf" "wait-until state Main 1e9"
          "wait-shown Main_View -5" "advance-clock 1e300" "drag 0 0 10 10 nan" "drag 0 0 1e40 10 1"
          "ad complete 1e9" "wheel 99999")
foreach(line ${lines})
  file(WRITE ${WORK}/script.txt "set-save bGuideFinish true\n${line}\n")
  execute_process(COMMAND ${BIN} --headless --fresh --data-dir ${WORK}/data --script ${WORK}/script.txt
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "malformed line 2: ")
    message(FATAL_ERROR "\"${line}\" was not refused as line 2 (exit ${rc}):\n${out}${err}")
  endif()
endforeach()

file(WRITE ${WORK}/empty.txt "")
file(WRITE ${WORK}/blank.txt " \n\n")
file(MAKE_DIRECTORY ${WORK}/folder)
foreach(script empty.txt blank.txt folder)
  execute_process(COMMAND ${BIN} --headless --fresh --data-dir ${WORK}/data --script ${WORK}/${script}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "the script [^\n]*${script} (is empty|is a folder)")
    message(FATAL_ERROR "--script ${script} was not refused (exit ${rc}):\n${out}${err}")
  endif()
endforeach()
