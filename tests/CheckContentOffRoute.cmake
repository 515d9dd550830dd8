# --check-content on a copy of the shipped assets whose first level puts an enemy beside the road
# (x -30): the run must fail and name the level's row and the enemy.
file(REMOVE_RECURSE ${WORK})
file(COPY ${ASSETS}/ DESTINATION ${WORK}/assets)
execute_process(COMMAND sed -i "4s/1,-3,24|/1,-30,24|/" ${WORK}/assets/Config/System/Scene.txt RESULT_VARIABLE sed_rc)
if(NOT sed_rc EQUAL 0)
  message(FATAL_ERROR "could not move the enemy")
endif()
execute_process(COMMAND ${BIN} --check-content --assets ${WORK}/assets
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(rc EQUAL 0)
  message(FATAL_ERROR "--check-content passed an enemy off its route")
endif()
if(NOT out MATCHES "Scene.txt:4:[0-9]+: column \"MonsterGroup\": wave 1, enemy 1 stands at \\(-30, 24\\), off the route")
  message(FATAL_ERROR "the report does not name the enemy off the route on Scene.txt line 4")
endif()
