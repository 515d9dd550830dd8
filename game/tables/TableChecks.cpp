/*
 * Walks the loaded design tables and appends a problem for each broken value or reference,
 * carrying on after a fault so one run shows as many as possible. The table checks look keys up
 * across the catalogue and funnel their findings through Add, which turns a table path and column
 * name into a file and column position. The asset checks ask Resources whether the files named by
 * rows exist. Some checks lean on others to report a fault and then skip it themselves, so
 * removing one can hide problems. Settings and tables must be loaded first; only the guide table
 * is loaded here.
 */
#include "game/tables/TableChecks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "engine/res/Resources.h"
#include "game/tables/CellParse.h"
#include "game/tables/Constants.h"
#include "game/tables/TemplatePathCheck.h"

namespace game {
namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void TableChecks::Add(const std::string& path, int line, const std::string& column, const std::string& message) {
    const CTBLInfo::TableSource* source = tables_.Source(path);
    int index = 0;
    if (source && !column.empty())
        if (auto it = source->columns.find(column); it != source->columns.end()) index = it->second + 1;
    std::string text = column.empty() ? message : "column \"" + column + "\": " + message;
    problems_.push_back({source ? source->file : path + ".txt", line, index, text});
}

// Below 1 and beyond the table get different messages, because the first can never be right while
// the second may only need a new row in the number unit table.
void TableChecks::CheckUnit(const std::string& path, int line, const std::string& column, int unit) {
    if (unit < 1)
        Add(path, line, column, "unit level " + std::to_string(unit) + " (levels start at 1)");
    else if (!tables_.GetLevelValueInfo(unit))
        Add(path, line, column, "unit level " + std::to_string(unit) + " has no row in the number unit table");
}

// Judges an amount written as mantissa and unit level, where each level is worth 10^4: 1.2 at
// level 2 is 12000. Sign and finiteness are tested first, then size. It stays silent on a bad unit
// level, so callers pair it with CheckUnit on the matching level column.
void TableChecks::CheckGold(const std::string& path, int line, const std::string& column, float mantissa, int unit,
                            bool zeroAllowed) {
    std::ostringstream text;
    text << mantissa << " at unit level " << unit;
    const std::string shown = text.str();
    // isfinite is needed for NaN, which would pass both comparisons that follow it.
    if (!std::isfinite(mantissa) || mantissa < 0.0f || (mantissa == 0.0f && !zeroAllowed)) {
        Add(path, line, column,
            shown + ": a gold amount must be " + (zeroAllowed ? "0 or more" : "above 0") +
                " (a price of 0 or less gives gold away, an earning of 0 or less pays nothing or takes)");
        return;
    }
    // Zero has no logarithm (log10 gives minus infinity), and an allowed zero cannot be too large
    // anyway.
    if (mantissa == 0.0f || unit < 1) return;  // the unit's own check names a bad level
    // mantissa * 10^(4 (unit - 1)) <= 10^300, in logarithms so a huge level is no overflow.
    const double digits = std::log10(static_cast<double>(mantissa)) + 4.0 * (unit - 1);
    // The limit is on the exponent: 1.2 at level 2 gives log10(1.2) + 4, about 4.08, and is
    // compared with kMaxAmountDigits - 1.
    if (digits > kMaxAmountDigits - 1)
        Add(path, line, column,
            shown + " is about 10^" + std::to_string(static_cast<int>(digits)) +
                ", above the largest amount the game keeps (10^" + std::to_string(kMaxAmountDigits - 1) + ")");
}

// Both bounds are allowed values. The text in what goes straight before the number, so it must
// read on into it: "a stone price of 0 is outside 1..".
void TableChecks::CheckRange(const std::string& path, int line, const std::string& column, int value, int least,
                             int most, const char* what) {
    if (value < least || value > most)
        Add(path, line, column,
            std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(least) + ".." +
                std::to_string(most));
}

int TableChecks::DisplayLevelForDigits(int digits) {
    // The largest amount of `digits` digits divided k times by 10^4 is 10^(digits-4k) - 1, which
    // stops the display's loop once it is at most 10^8, that is digits - 4k <= 8.
    if (digits <= 8) return 2;
    // Adding 3 before dividing rounds up: 9 to 12 digits need one more division by 10^4 and give
    // level 3, while 13 digits need two and give level 4.
    return 2 + (digits - 8 + 3) / 4;
}

// Checks the rows that exist first, then that there are enough of them for the largest amount the
// game shows.
void TableChecks::CheckUnits() {
    const std::string& path = Constants::Config_NumLevelInfo;
    int expected = 1;
    for (const LevelValueInfo& u : tables_.Units().Rows()) {
        if (u.nId != expected)
            Add(path, u.nLine, "Id",
                "unit level " + std::to_string(u.nId) + " where " + std::to_string(expected) +
                    " was expected (levels run 1, 2, 3 ... without gaps)");
        // Continues from the id found, not from the one expected, so a single gap is one problem:
        // ids 1, 2, 4, 5 report only the row of 4.
        expected = u.nId + 1;
        // The digit count of the smallest amount at that level: level 1 starts at 1 digit, level 2
        // at 5 (10000), level 3 at 9.
        if (u.nDigit != 4 * (u.nId - 1) + 1)
            Add(path, u.nLine, "Digit",
                "unit level " + std::to_string(u.nId) + " has " + std::to_string(4 * (u.nId - 1) + 1) +
                    " digits, not " + std::to_string(u.nDigit));
        // Level 1 may go without a name; from level 2 on it is required.
        if (u.nId >= 2 && u.strName.empty())
            Add(path, u.nLine, "Name", "unit level " + std::to_string(u.nId) + " has no name to show");
    }
    int needed = DisplayLevelForDigits(kMaxAmountDigits);
    for (int level = 1; level <= needed; ++level) {
        if (tables_.GetLevelValueInfo(level)) continue;
        Add(path, 0, "",
            "no row for unit level " + std::to_string(level) + ": amounts of up to " +
                std::to_string(kMaxAmountDigits) + " digits are shown with units up to level " +
                std::to_string(needed));
        // The first missing level is enough; a table that ends early would otherwise give a line
        // for each level up to needed.
        break;
    }
}

// Looks from both sides: each level from 1 to ComposeMaxLv must have a row, and each row must lie
// within that range. The levels a row refers to are then looked up in the same table.
void TableChecks::CheckRoles() {
    const std::string& path = Constants::Config_RoleInfo;
    for (int level = 1; level <= Constants::ComposeMaxLv; ++level)
        if (!tables_.GetRoleInfo(level)) Add(path, 0, "Level", "no row for role level " + std::to_string(level));
    auto levelIn = [&](const RoleInfo& r, const char* column, int value) {
        if (!tables_.GetRoleInfo(value))
            Add(path, r.nLine, column, "role level " + std::to_string(value) + " has no row");
    };
    for (const RoleInfo& r : tables_.Roles().Rows()) {
        if (r.nLevel < 1 || r.nLevel > Constants::ComposeMaxLv)
            Add(path, r.nLine, "Level",
                "role level " + std::to_string(r.nLevel) + " is outside 1.." + std::to_string(Constants::ComposeMaxLv));
        if (r.strModel.empty()) Add(path, r.nLine, "Model", "no model");
        if (r.nColor < 1 || r.nColor > 6) Add(path, r.nLine, "Color", "quality frame must be 1..6");
        CheckUnit(path, r.nLine, "BaseGoldLevel", r.nBaseGoldLevel);
        CheckUnit(path, r.nLine, "AddGoldLevel", r.nAddGoldLevel);
        CheckUnit(path, r.nLine, "ComposeGoldLevel", r.nComposeGoldLevel);
        CheckUnit(path, r.nLine, "IdleGoldLevel", r.nIdleGoldLevel);
        CheckUnit(path, r.nLine, "AdGoldLevel", r.nAdGoldLevel);
        CheckGold(path, r.nLine, "BaseGold", r.fBaseGold, r.nBaseGoldLevel, false);
        // The only amount here that may be 0; the other gold columns must be above it.
        CheckGold(path, r.nLine, "AddGold", r.fAddGold, r.nAddGoldLevel, true);
        CheckGold(path, r.nLine, "ComposeGold", r.fComposeGold, r.nComposeGoldLevel, false);
        CheckGold(path, r.nLine, "IdleGold", r.fIdleGold, r.nIdleGoldLevel, false);
        CheckGold(path, r.nLine, "AdGold", r.fAdGold, r.nAdGoldLevel, false);
        CheckUnit(path, r.nLine, "HpLevel", r.nHpLevel);
        CheckUnit(path, r.nLine, "AtkLevel", r.nAtkLevel);
        levelIn(r, "AddPersonLevel", r.nAddPersonLevel);
        levelIn(r, "AirshipLevel", r.nAirshipLevel);
        if (r.nAddPersonLevel > r.nLevel)
            Add(path, r.nLine, "AddPersonLevel", "drops a role above the highest level reached");
        // The buying level must lie between the role's own level and ComposeMaxLv. For a role of
        // level 5, a value of 4 is reported just like one above the maximum.
        if (r.nBuyPersonLevel < r.nLevel || r.nBuyPersonLevel > Constants::ComposeMaxLv)
            Add(path, r.nLine, "BuyPersonLevel",
                "the role can only be bought from level " + std::to_string(r.nBuyPersonLevel) +
                    ", which is never reached");
        if (r.fHp <= 0) Add(path, r.nLine, "Hp", "hit points must be above 0");
        if (r.fAtk <= 0) Add(path, r.nLine, "Atk", "attack must be above 0");
        if (r.fAtkSpeed <= 0) Add(path, r.nLine, "AtkSpeed", "attack interval must be above 0");
        if (r.nSpeed <= 0) Add(path, r.nLine, "Speed", "speed must be above 0");
    }
}

// Weapons are walked in table order, since their ids must match their position as well as be free
// of gaps.
void TableChecks::CheckWeapons() {
    const std::string& path = Constants::Config_WeaponInfo;
    if (!tables_.GetWeaponInfo(1)) Add(path, 0, "ID", "no row for weapon 1, which every player owns from the start");
    int expected = 1;
    for (const WeaponInfo& w : tables_.GetListWeaponInfo()) {
        if (w.nId != expected)
            Add(path, w.nLine, "ID",
                "weapon " + std::to_string(w.nId) + " where " + std::to_string(expected) +
                    " was expected (ids run 1, 2, 3 ... in table order)");
        // As with the units, counting resumes from the id found, so one gap does not mark the rows
        // after it.
        expected = w.nId + 1;
        if (w.strModel.empty()) Add(path, w.nLine, "Model", "no model");
        // Weapon 1 is every player's from the start: its price is never asked.
        if (w.nId != 1 && w.nPriceType == 1)
            CheckRange(path, w.nLine, "Price", w.nPrice, 1, kMaxStoneAmount, "a stone price of");
        else if (w.nId != 1)
            CheckRange(path, w.nLine, "Price", w.nPrice, 1, kMaxAdvertCount, "an unlock by adverts needs a count of");
        CheckUnit(path, w.nLine, "AtkLevel", w.nAtkLevel);
    }
}

// Areas are checked first, then each level by itself, and last the chain that links the levels.
// Level ids are built from area ids: 100101 is area 1001, point 1, and area 1001 is map page 0.
void TableChecks::CheckAreasAndLevels() {
    const std::string& areaPath = Constants::Config_AreaInfo;
    const std::string& levelPath = Constants::Config_SceneInfo;
    int page = 0;
    for (const AreaInfo& a : tables_.Areas().Rows()) {
        // The last three digits of the id give the page, counted from 0: 1001 is page 0, 1002 page
        // 1. Unlike the weapon ids, page simply counts rows, so after a left-out area the later
        // rows are reported too.
        if (a.nId % 1000 - 1 != page)
            Add(areaPath, a.nLine, "Id",
                "area " + std::to_string(a.nId) + " would be map page " + std::to_string(a.nId % 1000 - 1) +
                    " but is row " + std::to_string(page) + " (areas are listed in page order)");
        ++page;
        if (!tables_.GetUIPrefabInfo(a.strLandItem))
            Add(areaPath, a.nLine, "LandItem",
                "map page " + Quoted(a.strLandItem) + " has no row in the UI form table");
        bool hasLevel = std::any_of(tables_.Levels().Rows().begin(), tables_.Levels().Rows().end(),
                                    [&a](const SceneLevelInfo& s) { return s.nAreaId == a.nId; });
        if (!hasLevel) Add(areaPath, a.nLine, "Id", "area " + std::to_string(a.nId) + " has no level");
    }

    std::vector<int> sizeTypes, attrTypes;
    // The returned error text is dropped because CheckSettings reports it; only the types are
    // wanted here, to compare with the enemy groups.
    TypeFactorError(Constants::Role_BattleTypeSize, sizeTypes);
    TypeFactorError(Constants::Role_BattleTypeAttr, attrTypes);
    for (const SceneLevelInfo& s : tables_.Levels().Rows()) {
        if (!tables_.GetAreaInfo(s.nAreaId))
            Add(levelPath, s.nLine, "AreaId", "area " + std::to_string(s.nAreaId) + " has no row in the area table");
        // Integer division takes the area off the id and the remainder is the point, so 100203
        // belongs to area 1002 at point 3. A remainder of 0 is no point.
        if (s.nId / 100 != s.nAreaId || s.nId % 100 < 1)
            Add(levelPath, s.nLine, "Id",
                "level " + std::to_string(s.nId) + " is not area " + std::to_string(s.nAreaId) +
                    " * 100 + its point (1, 2, ...)");
        // Only a level up to ComposeMaxLv needs a role row; a higher one is let through without.
        if (!tables_.GetRoleInfo(s.nMonsterLevel) && s.nMonsterLevel <= Constants::ComposeMaxLv)
            Add(levelPath, s.nLine, "MonsterLevel", "role level " + std::to_string(s.nMonsterLevel) + " has no row");
        // NextScene 0 ends the chain, so it is not looked up.
        if (s.nNextScene != 0 && !tables_.GetSceneLevelInfo(s.nNextScene))
            Add(levelPath, s.nLine, "NextScene", "level " + std::to_string(s.nNextScene) + " has no row");
        if (s.strSceneRes.empty()) Add(levelPath, s.nLine, "SceneRes", "no map segment");
        if (s.nPersonNum < 0) Add(levelPath, s.nLine, "PersonNum", "a partner count below 0");
        CheckRange(levelPath, s.nLine, "StoneNum", s.nStoneNum, 1, kMaxStoneAmount, "a victory's stone of");
        CheckRange(levelPath, s.nLine, "AdAccStone", s.nAdAccStone, 1, kMaxStoneAmount, "an advert bonus of stone of");
        CheckRange(levelPath, s.nLine, "AdStone", s.nAdStone, 1, kMaxStoneAmount, "an advert's stone of");
        CheckRange(levelPath, s.nLine, "MonsterNum", s.nMonsterNum, 1, kMaxSweepCaptives, "a sweep's captives of");
        int waves = 0;
        std::vector<int> types;
        std::string error = GroupTextError(s.strMonsterGroup, waves, types);
        if (!error.empty()) {
            Add(levelPath, s.nLine, "MonsterGroup", error);
            // After a malformed group, waves and types cover only the part read before the fault,
            // so comparing them would add misleading problems.
            continue;
        }
        if (waves != s.nWaveNum)
            Add(levelPath, s.nLine, "WaveNum",
                std::to_string(s.nWaveNum) + " waves, but the enemy groups hold " + std::to_string(waves));
        for (int type : types) {
            // An empty list means the setting gave no usable entry; the test is skipped so that
            // one bad setting does not mark every enemy of every level.
            if (!sizeTypes.empty() && !Contains(sizeTypes, type))
                Add(levelPath, s.nLine, "MonsterGroup",
                    "enemy type " + std::to_string(type) + " is not in the setting Role_BattleTypeSize");
            if (!attrTypes.empty() && !Contains(attrTypes, type))
                Add(levelPath, s.nLine, "MonsterGroup",
                    "enemy type " + std::to_string(type) + " is not in the setting Role_BattleTypeAttr");
        }
    }

    // Every level must be reachable from the first one through the chain of next levels.
    constexpr int kFirstLevel = 100101;
    if (!tables_.GetSceneLevelInfo(kFirstLevel)) {
        Add(levelPath, 0, "Id", "no row for the first level 100101");
        // Without a starting row the walk would reach nothing and each level would be reported as
        // never unlocked.
        return;
    }
    std::set<int> reached;
    // Follows NextScene until it is 0, names a level without a row, or returns to a level already
    // visited. The set grows by one existing level each step, so the walk ends even on a loop:
    // 100101 to 100102 and back stops at the second visit to 100101.
    for (int id = kFirstLevel; id != 0;) {
        const SceneLevelInfo* s = tables_.GetSceneLevelInfo(id);
        // Not reported here, because the level that points to the missing row was already named in
        // the loop above.
        if (!s) break;
        if (!reached.insert(id).second) {
            Add(levelPath, s->nLine, "NextScene", "the chain of next levels loops back to level " + std::to_string(id));
            break;
        }
        id = s->nNextScene;
    }
    // A break early in the chain shows up here as well: the levels beyond it are listed in
    // addition to the bad link itself.
    for (const SceneLevelInfo& s : tables_.Levels().Rows())
        if (!reached.count(s.nId))
            Add(levelPath, s.nLine, "Id",
                "level " + std::to_string(s.nId) +
                    " is never unlocked: the chain of next levels from 100101 misses it");
}

void TableChecks::CheckSettings() {
    const std::string& path = Constants::Config_SystemInfo;
    std::map<std::string, int> firstLine;
    for (const SystemConfigInfo& row : tables_.SystemConfigs()) {
        // emplace keeps the existing entry, so a third appearance still names the line of the
        // first one.
        auto [it, inserted] = firstLine.emplace(row.em_State, row.nLine);
        if (!inserted)
            Add(path, row.nLine, "State",
                "setting " + row.em_State + " appears again (first on line " + std::to_string(it->second) +
                    "); the later value is used");
    }
    for (const std::string& name : Constants::SettingNames())
        if (!firstLine.count(name)) Add(path, 0, "State", "no row for the setting " + name);
    // Gives 0 for a setting without a row; its value in Constants is still checked below, just
    // without a line to point at.
    auto line = [&firstLine](const std::string& name) {
        auto it = firstLine.find(name);
        return it == firstLine.end() ? 0 : it->second;
    };
    // These two settings are lists in text form, so their format is checked here with the parser
    // that CheckAreasAndLevels also uses.
    for (const char* name : {"Role_BattleTypeSize", "Role_BattleTypeAttr"}) {
        std::vector<int> types;
        const std::string& value = std::string(name) == "Role_BattleTypeSize" ? Constants::Role_BattleTypeSize
                                                                              : Constants::Role_BattleTypeAttr;
        std::string error = TypeFactorError(value, types);
        if (!error.empty()) Add(path, line(name), "Value", std::string(name) + ": " + error);
    }
    // Numbers out of their range are found where they are read, by the settings' own table.
}

// The required ids are checked for presence, then each row by itself. Equal MinRange and MaxRange
// are accepted.
void TableChecks::CheckAudio(const std::vector<int>& requiredIds) {
    const std::string& path = Constants::Config_Audio;
    for (int id : requiredIds)
        if (!tables_.GetAudioInfoById(id)) Add(path, 0, "Id", "no row for sound " + std::to_string(id));
    for (const AudioInfo& a : tables_.Audios().Rows()) {
        if (a.strRes.empty()) Add(path, a.nLine, "Res", "no clip");
        if (a.fMaxRange < a.fMinRange) Add(path, a.nLine, "MaxRange", "below MinRange");
    }
}

void TableChecks::CheckUI(const std::vector<const char*>& requiredRows) {
    const std::string& path = Constants::UI_PrefabInfo;
    // A row with an empty path names a form that has not shipped yet: the game logs it when asked
    // to open it.
    for (const char* name : requiredRows)
        if (!tables_.GetUIPrefabInfo(name)) Add(path, 0, "Name", "no row for " + Quoted(name));
    for (const UIIconInfo& i : tables_.UIIcons().Rows())
        if (i.strPath.empty()) Add(Constants::UI_Icon, i.nLine, "Path", "no icon path");
}

// Reads waves split by ';', enemies by '|' and fields by ','. "1,0,5|2,3,5;1,0,8" gives 2 waves
// and the types 1, 2, 1, with repeats kept. Returns an empty string on success, otherwise the
// first fault. waves is reset here but types is only appended to, so callers pass an empty list.
std::string TableChecks::GroupTextError(const std::string& group, int& waves, std::vector<int>& types) {
    std::string text = CellParse::RemoveChar(group, '"');
    waves = 0;
    if (CellParse::Trim(text).empty()) return "no enemy groups";
    for (const std::string& wave : CellParse::Split(text, ';')) {
        ++waves;
        for (const std::string& enemy : CellParse::Split(wave, '|')) {
            std::vector<std::string> parts = CellParse::Split(enemy, ',');
            bool ok = parts.size() == 3;
            for (const std::string& p : parts) ok = ok && CellParse::ParseInt(p).has_value();
            if (!ok)
                return "wave " + std::to_string(waves) + ": enemy " + Quoted(enemy) +
                       " is not three whole numbers type,x,z";
            // The dereference relies on the check above, which has already parsed all three parts
            // as whole numbers.
            types.push_back(*CellParse::ParseInt(parts[0]));
        }
    }
    return "";
}

// Reads entries such as "1,1.0;2,1.5" and appends the types 1 and 2. It stops at the first bad
// entry and returns its message, leaving the types read before it in the list.
std::string TableChecks::TypeFactorError(const std::string& setting, std::vector<int>& types) {
    for (const std::string& piece : CellParse::Split(CellParse::RemoveChar(setting, '"'), ';')) {
        std::vector<std::string> parts = CellParse::Split(piece, ',');
        auto type = CellParse::ParseInt(parts[0]);
        if (parts.size() != 2 || !type || !CellParse::ParseFloatNoGroups(parts[1]))
            return "entry " + Quoted(piece) + " is not type,factor";
        // Written as "not above 0" so that a NaN would be turned down too; a plain "<= 0" would
        // let it pass.
        if (!(*CellParse::ParseFloatNoGroups(parts[1]) > 0.0f))
            return "entry " + Quoted(piece) +
                   " has a factor of 0 or less: those enemies would have no size or strength";
        types.push_back(*type);
    }
    return "";
}

// Accepts parts joined by '|', each Level or Battle with a whole number, such as
// "Level:3|Battle:2". Names must match exactly, case included, and the first bad part decides the
// message.
std::string TableChecks::ConditionError(const std::string& condition) {
    for (const std::string& part : CellParse::Split(condition, '|')) {
        size_t colon = part.find(':');
        if (colon == std::string::npos) return "condition " + Quoted(part) + " is not name:number";
        std::string name = part.substr(0, colon);
        if (name != "Level" && name != "Battle")
            return "condition " + Quoted(part) + " names neither Level nor Battle, so it never holds";
        if (!CellParse::ParseInt(part.substr(colon + 1))) return "condition " + Quoted(part) + " has no whole number";
    }
    return "";
}

// Loads the guide table into local rows, takes over the faults of that load, then checks ids,
// targets and conditions. The load has to come first, as Add gets the file name and column
// positions from the table's source.
void TableChecks::CheckGuide() {
    const std::string& path = Constants::Config_Guide;
    struct Row {
        int line, id, next;
        std::string condition, form, path;
    };
    std::vector<Row> rows;
    // The guide rows belong to the tutorial; they are read here only to be checked.
    CTBLInfo& tables = tables_;
    // Marks the end of the catalogue's list, so that only faults added by this load are copied
    // below; the earlier ones were copied by ContentCheck::CheckTables.
    size_t before = tables.Problems().size();
    tables.Load(path, [&rows](CTBLLoader& l) {
        for (int i = 0; i < l.GetLineCount(); ++i) {
            l.GotoLineByIndex(i);
            Row r{l.CurrentFileLine(),
                  l.GetIntByName("Id"),
                  l.GetIntByName("NextStepId"),
                  l.GetStringByName("Condition"),
                  l.GetStringByName("GameObjectName"),
                  l.GetStringByName("GameObjectPath")};
            // The values are dropped, as no check below uses them; these reads matter only for
            // what the loader itself notes about the cells.
            l.GetIntByName("StepId");
            l.GetIntByName("GuideType");
            l.GetBoolByName("ShowTip");
            l.GetStringByName("TipContent");
            l.GetIntByName("TipDir");
            l.GetVector3ByName("TipPos");
            rows.push_back(std::move(r));
        }
    });
    problems_.insert(problems_.end(), tables.Problems().begin() + static_cast<long>(before), tables.Problems().end());
    std::set<int> ids;
    bool startsGroup = true;
    for (const Row& r : rows) {
        if (!ids.insert(r.id).second)
            Add(path, r.line, "Id", "guide row id " + std::to_string(r.id) + " is used again");
        const UIPrefabInfo* form = tables_.GetUIPrefabInfo(r.form);
        if (!form) {
            Add(path, r.line, "GameObjectName", "form " + Quoted(r.form) + " has no row in the UI form table");
        } else if (form->strPath.empty()) {
            // The order of these branches matters: TemplatePathError needs a form that exists and
            // has a path, so both are settled before it is called.
            Add(path, r.line, "GameObjectName", "form " + Quoted(r.form) + " is not shipped (empty Path in UIPrefab)");
        } else if (std::string error = TemplatePathError(form->strPath, r.path); !error.empty()) {
            // A target the player can never tap would hold the tutorial on a mask with no hole.
            Add(path, r.line, "GameObjectPath",
                "target " + Quoted(r.path) + " of form " + Quoted(r.form) + ": " + error);
        }
        if (startsGroup) {
            std::string error = ConditionError(r.condition);
            if (!error.empty()) Add(path, r.line, "Condition", error);
        }
        // A NextStepId of 0 closes a group, so the following row in table order opens the next
        // one. With next ids 2, 0, 0 the first and third rows start groups, and only their
        // conditions are checked.
        startsGroup = r.next == 0;
    }
}

// One existing file among the extensions is enough. The message shows the full path for the first
// extension only, so the preferred one goes first and the list must not be empty.
void TableChecks::CheckFile(const std::string& path, int line, const std::string& column, const std::string& asset,
                            const std::vector<std::string>& extensions, const char* what) {
    for (const std::string& ext : extensions)
        if (engine::Resources::Exists(asset, ext)) return;
    Add(path, line, column,
        std::string(what) + " " + Quoted(asset) + " not found (" +
            engine::Resources::FullPath(asset, extensions.front()) + ")");
}

void TableChecks::CheckAssetFiles() {
    const std::vector<std::string> json = {".json"};
    for (const RoleInfo& r : tables_.Roles().Rows())
        CheckFile(Constants::Config_RoleInfo, r.nLine, "Model", r.strModel, json, "model");
    for (const WeaponInfo& w : tables_.GetListWeaponInfo())
        CheckFile(Constants::Config_WeaponInfo, w.nLine, "Model", w.strModel, json, "model");
    std::set<std::string> segments;
    // Levels may share a map segment; each is looked up once, and a missing one is reported on the
    // first level that uses it.
    for (const SceneLevelInfo& s : tables_.Levels().Rows())
        if (segments.insert(s.strSceneRes).second)
            CheckFile(Constants::Config_SceneInfo, s.nLine, "SceneRes", s.strSceneRes, json, "map segment");
    // An empty path marks a form not yet shipped, so there is no file to look for.
    for (const UIPrefabInfo& u : tables_.UIPrefabs().Rows())
        if (!u.strPath.empty()) CheckFile(Constants::UI_PrefabInfo, u.nLine, "Path", u.strPath, json, "UI template");
    for (const AudioInfo& a : tables_.Audios().Rows())
        CheckFile(Constants::Config_Audio, a.nLine, "Res", a.strRes, {".wav"}, "sound clip");
    for (const UIIconInfo& i : tables_.UIIcons().Rows())
        CheckFile(Constants::UI_Icon, i.nLine, "Path", i.strPath, {".png", ".json"}, "icon");
    // Paths the code carries itself.
    for (const std::string* fixed :
         {&Constants::Path_Role_Hero, &Constants::Effect_Hit_Common, &Constants::Effect_Compose,
          &Constants::Effect_Trail_Green, &Constants::Effect_Trail_Blue, &Constants::Effect_Trail_Purple,
          &Constants::Effect_Trail_Yellow, &Constants::Effect_UI_PropIcon}) {
        if (engine::Resources::Exists(*fixed, ".json")) continue;
        // Goes past Add, since these paths come from code constants and have no table, line or
        // column to look up.
        problems_.push_back(
            {"(fixed path)", 0, 0,
             "template " + Quoted(*fixed) + " not found (" + engine::Resources::FullPath(*fixed, ".json") + ")"});
    }
}

}  // namespace game
