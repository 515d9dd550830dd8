# --check-content on a copy of the shipped assets whose role table has a broken row: the run must
# fail and name the file and the line.
include(${CMAKE_CURRENT_LIST_DIR}/ContentCopy.cmake)

fresh_assets_copy()
# Cut line 9 (a data row) short: a row with fewer cells than the header.
sed_in_copy(Config/System/Role.txt "9s/\t.*//" "break the table")
check_copy()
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
fresh_assets_copy()
replace_in_copy(UI/Main_Role.json "\"type\": *\"UIMain_Role\"" "\"type\": 7" "\"name\": *\"Btn_Close\"" "\"name\": [1]")
check_copy()
if(NOT rc EQUAL 1 OR NOT out MATCHES "Main_Role[^\n]*\"type\" is not a text" OR NOT out MATCHES "\"name\" is not a text")
  message(FATAL_ERROR "--check-content missed a template of wrong types (exit ${rc}):\n${out}${err}")
endif()

# A misspelt property is read by nothing and would silently keep its default: the check names the
# file, the node path and the key.
fresh_assets_copy()
replace_in_copy(UI/Main_Role.json "\"fontSize\"" "\"fontSzie\"")
check_copy()
if(NOT rc EQUAL 1
   OR NOT out MATCHES "Main_Role.json: Main_Role/[^\n]*Text_Header: component \"Text\": unknown property \"fontSzie\"")
  message(FATAL_ERROR "--check-content missed a misspelt property (exit ${rc}):\n${out}${err}")
endif()

# A "name" or "type" of the wrong type where the tables look into templates (a map page's level
# points, a tutorial target's path) is a located problem at the check and at the start, never an
# abort.
fresh_assets_copy()
replace_in_copy(UI/Map/MapItem_1.json "\"name\": *\"Picture\"" "\"name\": 5")
replace_in_copy(UI/Main_View.json "\"name\": *\"Shop\"" "\"name\": [1]")
check_copy()
if(NOT rc EQUAL 1 OR NOT out MATCHES "Area.txt:[0-9]+:[0-9]+: [^\n]*MapItem_1.json\\): node \"MapItem_1/#0\": \"name\" is not a text"
   OR NOT out MATCHES "Guide.txt:[0-9]+:[0-9]+: [^\n]*in UI/Main_View has a \"name\" that is not a text")
  message(FATAL_ERROR "--check-content did not name the members of the wrong type (exit ${rc}):\n${out}${err}")
endif()
execute_process(COMMAND ${BIN} --headless --seconds 1 --assets ${WORK}/assets --data-dir ${WORK}/data-types
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "MapItem_1")
  message(FATAL_ERROR "the start on members of the wrong type did not stop with the problem (exit ${rc}):\n${err}")
endif()

# A segment without a walkable road would hold every battle on it forever: the check and the
# start both name the levels.
fresh_assets_copy()
# (the road's surface becomes an obstacle, which the template check names as well)
replace_in_copy(Scene/Map/Segment_1.json "\"type\": \"NavSurface\"" "\"type\": \"NavMeshObstacle\"")
check_copy()
if(NOT rc EQUAL 1 OR NOT out MATCHES "Scene.txt:4:[0-9]+: column \"SceneRes\": the route of [0-9]+ segments has no walkable road")
  message(FATAL_ERROR "--check-content passed a segment with no road (exit ${rc}):\n${out}${err}")
endif()
execute_process(COMMAND ${BIN} --headless --seconds 1 --assets ${WORK}/assets --data-dir ${WORK}/data-road
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "Scene.txt:4:[0-9]+: column \"SceneRes\": the route")
  message(FATAL_ERROR "the game started on a segment with no road (exit ${rc}):\n${err}")
endif()

# Prices and earnings out of their sane ranges: a negative price (buying would earn), a zero
# earning, a gold amount past 10^300, a free stone weapon, a negative or huge stone reward. Each
# is named by file, line and column.
fresh_assets_copy()
# (fields by number: Role BaseGold 11, IdleGold 17, AdGold 19 and its level 20; Weapon Price 6;
# Scene StoneNum 13, AdStone 15)
sed_in_copy(Config/System/Role.txt "4s/^\\(\\([^\t]*\t\\)\\{10\\}\\)[^\t]*/\\1-8/" "make a price negative")
sed_in_copy(Config/System/Role.txt "5s/^\\(\\([^\t]*\t\\)\\{16\\}\\)[^\t]*/\\10/" "make an earning 0")
sed_in_copy(Config/System/Role.txt "6s/^\\(\\([^\t]*\t\\)\\{18\\}\\)[^\t]*\t[^\t]*/\\19000\t76/" "make an earning huge")
sed_in_copy(Config/System/Weapon.txt "5s/^\\(\\([^\t]*\t\\)\\{5\\}\\)[^\t]*/\\10/" "make a weapon free")
sed_in_copy(Config/System/Scene.txt "4s/^\\(\\([^\t]*\t\\)\\{12\\}\\)[^\t]*/\\1-12/" "make a reward negative")
sed_in_copy(Config/System/Scene.txt "5s/^\\(\\([^\t]*\t\\)\\{14\\}\\)[^\t]*/\\12000000000/" "make a reward huge")
check_copy()
message("${out}")
foreach(expected "Role.txt:4:11: column \"BaseGold\": -8 at unit level 1: a gold amount must be above 0"
                 "Role.txt:5:17: column \"IdleGold\": 0 at unit level 1: a gold amount must be above 0"
                 "Role.txt:6:19: column \"AdGold\": 9000 at unit level 76 is about 10\\^303"
                 "Weapon.txt:5:6: column \"Price\": a stone price of 0 is outside 1..1000000"
                 "Scene.txt:4:13: column \"StoneNum\": a victory's stone of -12 is outside 1..1000000"
                 "Scene.txt:5:15: column \"AdStone\": an advert's stone of 2000000000 is outside 1..1000000")
  if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "--check-content did not report: ${expected}")
  endif()
endforeach()
