/*
 * Runs the design table checks in two halves and gathers what they find into one problem list.
 * Each half loads the catalogue if it is not yet inited, hands TableChecks a local list to append
 * to, and returns that list. RunContentCheck joins the two lists, tables first, prints them and
 * closes with a count line.
 */
#include "game/tables/ContentCheck.h"

#include "engine/res/Resources.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"
#include "game/tables/TableChecks.h"
#include "game/tables/TextKeys.h"

namespace game {

const std::vector<int>& ContentCheck::RequiredAudioIds() {
    static const std::vector<int> ids = {1001, 1002, 2101, 2103, 2104, 2105, 2106, 2107,
                                         2108, 2109, 2201, 2202, 2203, 2204, 2205};
    return ids;
}

const std::vector<const char*>& ContentCheck::RequiredUIRows() {
    static const std::vector<const char*> rows = {
        "Canvas",        "Camera",       "RoleItem",        "WeaponItem",     "MapItem",        "UICommonTip",
        "UIFloatText",   "UIHpBar",      "Load_Logo",       "Main_Value",     "Main_View",      "Main_Weapon",
        "Main_Map",      "Main_Offline", "Main_AdGold",     "Main_AdStone",   "Main_AdAirship", "Main_AdAcc",
        "Main_AdCommon", "Main_Role",    "Main_WeaponTag",  "Main_RewardTip", "Level_Main",     "Level_Settlement",
        "Level_Pause",   "Level_Sweep",  "Level_Acclerate", "GuideMask",      "Main_Setting",   "Main_Stats",
    };
    return rows;
}

std::vector<TableProblem> ContentCheck::CheckTables() {
    CTBLInfo& tables = CTBLInfo::Instance();
    if (!tables.IsInited()) tables.Init();
    // A copy, so load faults head the report and the checks below append to it without touching
    // the catalogue's own list.
    std::vector<TableProblem> problems = tables.Problems();
    // Has to come before the checks: CheckAreasAndLevels and CheckSettings read
    // Role_BattleTypeSize and Role_BattleTypeAttr from Constants, not from the table rows.
    Constants::InitSystemConfig(&problems);
    TableChecks checks(tables, problems);
    checks.CheckUnits();
    checks.CheckRoles();
    checks.CheckWeapons();
    checks.CheckAreasAndLevels();
    checks.CheckSettings();
    checks.CheckAudio(RequiredAudioIds());
    checks.CheckUI(RequiredUIRows());
    checks.CheckGuide();
    checks.CheckTexts(tx::CodeKeys());
    checks.CheckTableEnglish();
    return problems;
}

std::vector<TableProblem> ContentCheck::CheckAssets() {
    CTBLInfo& tables = CTBLInfo::Instance();
    if (!tables.IsInited()) tables.Init();
    // Starts empty, not from tables.Problems(): CheckTables already returns the load faults, and
    // RunContentCheck would print them twice.
    std::vector<TableProblem> problems;
    TableChecks checks(tables, problems);
    checks.CheckAssetFiles();
    checks.CheckMapPages();
    checks.CheckTextUse(tx::CodeKeys());
    return problems;
}

int RunContentCheck(std::ostream& out) {
    std::vector<TableProblem> problems = ContentCheck::CheckTables();
    std::vector<TableProblem> assets = ContentCheck::CheckAssets();
    problems.insert(problems.end(), assets.begin(), assets.end());
    for (const TableProblem& p : problems) out << p.ToString() << "\n";
    out << "content check: " << problems.size() << (problems.size() == 1 ? " problem" : " problems") << "\n";
    return static_cast<int>(problems.size());
}

}  // namespace game
