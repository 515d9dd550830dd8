# A start whose content passed the whole check in this data folder before skips the template check
# while nothing changed; any edit brings it back. Here a misspelt property (the file keeps its
# size) made after a clean start still stops the next one, naming the file and the key, and the
# start after the repair runs again.
file(REMOVE_RECURSE ${WORK})
file(COPY ${ASSETS}/ DESTINATION ${WORK}/assets)
function(start expected)
  execute_process(COMMAND ${BIN} --headless --seconds 0 --assets ${WORK}/assets --data-dir ${WORK}/data
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL ${expected})
    message(FATAL_ERROR "start exited ${rc}, expected ${expected}:\n${out}${err}")
  endif()
  set(output "${out}${err}" PARENT_SCOPE)
endfunction()

start(0)
if(NOT EXISTS ${WORK}/data/content-passed.txt)
  message(FATAL_ERROR "a clean start left no stamp of the content it checked")
endif()
start(0)

file(READ ${WORK}/assets/UI/Main_Role.json good)
string(REGEX REPLACE "\"fontSize\"" "\"fontSzie\"" bad "${good}")
file(WRITE ${WORK}/assets/UI/Main_Role.json "${bad}")
start(1)
if(NOT output MATCHES "Main_Role.json: [^\n]*unknown property \"fontSzie\"")
  message(FATAL_ERROR "the start after the edit did not name the misspelt property:\n${output}")
endif()
file(WRITE ${WORK}/assets/UI/Main_Role.json "${good}")
start(0)
