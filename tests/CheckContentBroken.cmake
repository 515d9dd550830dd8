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
