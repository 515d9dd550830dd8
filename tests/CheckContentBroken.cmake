# --check-content on a copy of the shipped assets whose role table has a broken row: the run must
# fail and name the file and the line.
file(REMOVE_RECURSE ${WORK})
file(COPY ${ASSETS}/ DESTINATION ${WORK}/assets)
# Cut line 9 (a data row) short: a row with fewer cells than the header.
execute_process(COMMAND sed -i "9s/\t.*//" ${WORK}/assets/Config/System/Role.txt RESULT_VARIABLE sed_rc)
if(NOT sed_rc EQUAL 0)
  message(FATAL_ERROR "could not break the table")
endif()
execute_process(COMMAND ${BIN} --check-content --assets ${WORK}/assets
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(rc EQUAL 0)
  message(FATAL_ERROR "--check-content passed a broken table")
endif()
if(NOT out MATCHES "Role.txt:9:")
  message(FATAL_ERROR "the report does not name Role.txt line 9")
endif()

# The game itself does not start on broken content: the headless runner lists the problem and
# exits 1 before it opens the store.
execute_process(COMMAND ${BIN} --headless --seconds 1 --assets ${WORK}/assets --data-dir ${WORK}/data
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "Role.txt:9:" OR NOT err MATCHES "content-problems.txt")
  message(FATAL_ERROR "the headless game started on a broken table (exit ${rc}):\n${err}")
endif()
if(EXISTS ${WORK}/data/prefs.sqlite)
  message(FATAL_ERROR "the store was opened although the content is broken")
endif()

# A template whose members have the wrong types is a problem of the check, not a crash.
file(REMOVE_RECURSE ${WORK}/assets)
file(COPY ${ASSETS}/ DESTINATION ${WORK}/assets)
file(READ ${WORK}/assets/UI/Main_Role.json form)
string(REGEX REPLACE "\"type\": *\"UIMain_Role\"" "\"type\": 7" form "${form}")
string(REGEX REPLACE "\"name\": *\"Btn_Close\"" "\"name\": [1]" form "${form}")
file(WRITE ${WORK}/assets/UI/Main_Role.json "${form}")
execute_process(COMMAND ${BIN} --check-content --assets ${WORK}/assets
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT out MATCHES "Main_Role[^\n]*\"type\" is not a text" OR NOT out MATCHES "\"name\" is not a text")
  message(FATAL_ERROR "--check-content missed a template of wrong types (exit ${rc}):\n${out}${err}")
endif()

# A misspelt property is read by nothing and would silently keep its default: the check names the
# file, the node path and the key.
file(REMOVE_RECURSE ${WORK}/assets)
file(COPY ${ASSETS}/ DESTINATION ${WORK}/assets)
file(READ ${WORK}/assets/UI/Main_Role.json form)
string(REGEX REPLACE "\"fontSize\"" "\"fontSzie\"" form "${form}")
file(WRITE ${WORK}/assets/UI/Main_Role.json "${form}")
execute_process(COMMAND ${BIN} --check-content --assets ${WORK}/assets
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1
   OR NOT out MATCHES "Main_Role.json: Main_Role/[^\n]*Text_Header: component \"Text\": unknown property \"fontSzie\"")
  message(FATAL_ERROR "--check-content missed a misspelt property (exit ${rc}):\n${out}${err}")
endif()
