# A start whose content passed the whole check in this data folder before skips the template check
# while nothing changed; any edit brings it back. Here a misspelt property (the file keeps its
# size) made after a clean start still stops the next one, naming the file and the key, and the
# start after the repair runs again; so does a file damaged in place that kept its size and time.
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

# Damaged in place: the same size and time of change, other bytes. The start must see it.
file(READ ${WORK}/assets/UI/Main_Role.json good)
execute_process(COMMAND touch -r ${WORK}/assets/UI/Main_Role.json ${WORK}/time-of-main-role)
string(REGEX REPLACE "\"fontSize\"" "\"fontSzie\"" bad "${good}")
file(WRITE ${WORK}/assets/UI/Main_Role.json "${bad}")
execute_process(COMMAND touch -r ${WORK}/time-of-main-role ${WORK}/assets/UI/Main_Role.json)
start(1)
if(NOT output MATCHES "Main_Role.json: [^\n]*unknown property \"fontSzie\"")
  message(FATAL_ERROR "a file damaged in place (same size and time) skipped the start's check:\n${output}")
endif()
