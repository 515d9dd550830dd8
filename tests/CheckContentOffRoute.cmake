# --check-content on a copy of the shipped assets whose first level puts an enemy beside the road
# (x -30): the run must fail and name the level's row and the enemy.
include(${CMAKE_CURRENT_LIST_DIR}/ContentCopy.cmake)

fresh_assets_copy()
sed_in_copy(Config/System/Scene.txt "4s/1,-3,24|/1,-30,24|/" "move the enemy")
check_copy()
message("${out}")
if(rc EQUAL 0)
  message(FATAL_ERROR "--check-content passed an enemy off its route")
endif()
if(NOT out MATCHES "Scene.txt:4:[0-9]+: column \"MonsterGroup\": wave 1, enemy 1 stands at \\(-30, 24\\), off the route")
  message(FATAL_ERROR "the report does not name the enemy off the route on Scene.txt line 4")
endif()
