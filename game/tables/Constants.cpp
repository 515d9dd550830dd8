#include "game/tables/Constants.h"

#include <map>

#include <cstdio>
#include <optional>
#include <type_traits>
#include <limits>
#include <variant>

#include "engine/core/Log.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/GameText.h"
#include "game/tables/CellParse.h"

namespace game {
namespace {

struct Setting {
    const char* name;
    std::variant<int*, float*, std::string*> target;
    // The range a table value must lie in (both ends included); texts and values whose range is
    // no plain fact leave it open.
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
};

constexpr double kDay = 24 * 60 * 60;  // the longest wait any setting in seconds may ask for

// The setting's row name is its member's name, spelt once (in Constants.h).
#define HC_SETTING(member) #member, &Constants::member

// Every setting the system table may carry, with the field it fills and its range.
const std::vector<Setting>& Settings() {
    static const std::vector<Setting> settings = {
        {HC_SETTING(Idle_InitialGold), 0, 1e9},
        {HC_SETTING(Idle_AddPersonCd), 0.1, kDay},
        {HC_SETTING(Idle_AddCaptureCd), 0.1, kDay},
        {HC_SETTING(Idle_InsideGoldCd), 1, kDay},  // its whole part divides the earnings
        {HC_SETTING(Idle_BattleStartCd), 0.1, kDay},
        {HC_SETTING(Idle_BattleEnd), 0.05, 60},
        {HC_SETTING(Idle_AreaRadius), 0.5, 100},
        {HC_SETTING(Role_BattleTypeSize)},
        {HC_SETTING(Role_BattleTypeAttr)},
        {HC_SETTING(Ad_IdleSpeedUpCondition), 1, 1000},
        {HC_SETTING(Ad_IdleSpeedUpMultiple), 1, 100},
        {HC_SETTING(Ad_IdleSpeedUpTime), 1, kDay},
        {HC_SETTING(Ad_IdleSpeedUpFreeCD), 0, kDay},
        {HC_SETTING(Ad_AirshipCondition), 1, 1000},
        // No more roles than the field has slots.
        {HC_SETTING(Ad_AirshipDropNum), 1, Constants::NumberSyntheticPerson},
        {HC_SETTING(Ad_AirshipStayTime), 1, kDay},
        {HC_SETTING(Ad_GoldCondition), 1, 1000},
        // The battle's time scales: 0 would freeze every battle, below 0 run it backwards.
        {HC_SETTING(Ad_InitialSpeedMultiple), 0.1, 10},
        {HC_SETTING(Ad_SpeedUpMultiple), 0.1, 10},
        {HC_SETTING(Ad_BattleSpeedUpTime), 1, kDay},
        {HC_SETTING(Tips_Role)},
        {HC_SETTING(Tips_Weapon)},
        {HC_SETTING(Tips_NeedMoreGold)},
        {HC_SETTING(Tips_NeedMorePlace)},
        {HC_SETTING(Tips_BattleOdds)},
        {HC_SETTING(Tips_DefeatNeed)},
        {HC_SETTING(Tips_DefeatNeedLevel)},
        {HC_SETTING(Tips_DefeatClose)},
        {HC_SETTING(Ad_IdleSpeedUpText1)},
        {HC_SETTING(Ad_IdleSpeedUpText2)},
        {HC_SETTING(Ad_AirshipText1)},
        {HC_SETTING(Ad_AirshipText2)},
        {HC_SETTING(Ad_GoldText1)},
        {HC_SETTING(Ad_GoldText2)},
        {HC_SETTING(Ad_DiamondText1)},
        {HC_SETTING(Ad_DiamondText2)},
        {HC_SETTING(Ad_BattleSpeedUpText1)},
        {HC_SETTING(Ad_BattleSpeedUpText2)},
    };
    return settings;
}

#undef HC_SETTING

// Stores a row's text in its setting; false when it does not parse as the setting's type.
bool Assign(const Setting& s, const std::string& text) {
    struct Visitor {
        const std::string& text;
        bool operator()(int* p) const {
            auto v = CellParse::ParseInt(text);
            if (v) *p = *v;
            return v.has_value();
        }
        bool operator()(float* p) const {
            // Settings are plain decimals: no group separators.
            auto v = CellParse::ParseFloatNoGroups(text);
            if (v) *p = *v;
            return v.has_value();
        }
        bool operator()(std::string* p) const {
            *p = text;
            return true;
        }
    };
    return std::visit(Visitor{text}, s.target);
}

std::string NumberText(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

// A number outside the setting's range is pulled to the nearer end and reported.
std::optional<TableProblem> KeepInRange(const Setting& s, const std::string& file, int line, int column) {
    double value = 0;
    if (auto* const* i = std::get_if<int*>(&s.target))
        value = **i;
    else if (auto* const* f = std::get_if<float*>(&s.target))
        value = **f;
    else
        return std::nullopt;
    if (value >= s.min && value <= s.max) return std::nullopt;
    const double kept = value < s.min ? s.min : s.max;
    std::visit(
        [kept](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_arithmetic_v<T>) *p = static_cast<T>(kept);
        },
        s.target);
    return TableProblem{file, line, column,
                        std::string("setting ") + s.name + ": " + NumberText(value) + " is outside " +
                            NumberText(s.min) + " to " + NumberText(s.max) + "; " + NumberText(kept) + " is used"};
}

// Overrides are test set-ups of the runner, which push settings past what a table should hold
// (earnings off with a period of 100000 seconds), so they are not range-checked.
std::vector<std::pair<std::string, std::string>>& Overrides() {
    static std::vector<std::pair<std::string, std::string>> overrides;
    return overrides;
}

// The English of the text settings whose row has one, by the setting's member.
std::map<const std::string*, std::string>& EnglishTexts() {
    static std::map<const std::string*, std::string> english;
    return english;
}

const Setting* FindSetting(const std::string& name) {
    for (const Setting& s : Settings())
        if (name == s.name) return &s;
    return nullptr;
}

}  // namespace

bool Constants::OverrideSetting(const std::string& name, const std::string& value) {
    const Setting* s = FindSetting(name);
    if (!s || !Assign(*s, value)) return false;
    if (auto* const* text = std::get_if<std::string*>(&s->target)) EnglishTexts().erase(*text);
    Overrides().emplace_back(name, value);
    return true;
}

bool Constants::InitSystemConfig(std::vector<TableProblem>* problems) {
    const CTBLInfo& tables = CTBLInfo::Instance();
    const CTBLInfo::TableSource* source = tables.Source(Config_SystemInfo);
    int valueColumn = 0;
    if (source)
        if (auto it = source->columns.find("Value"); it != source->columns.end()) valueColumn = it->second + 1;
    bool ok = true;
    for (const SystemConfigInfo& row : tables.SystemConfigs()) {
        for (const Setting& s : Settings()) {
            if (row.em_State != s.name) continue;
            if (auto* const* text = std::get_if<std::string*>(&s.target)) {
                if (row.strValueEn.empty())
                    EnglishTexts().erase(*text);
                else
                    EnglishTexts()[*text] = row.strValueEn;
            }
            if (Assign(s, row.strValue)) {
                if (std::optional<TableProblem> p =
                        KeepInRange(s, source ? source->file : Config_SystemInfo, row.nLine, valueColumn)) {
                    ok = false;
                    engine::Log::Error(p->ToString());
                    if (problems) problems->push_back(std::move(*p));
                }
                continue;
            }
            ok = false;
            TableProblem p{source ? source->file : Config_SystemInfo, row.nLine, valueColumn,
                           "setting " + row.em_State + ": \"" + row.strValue + "\" is not a " +
                               (std::holds_alternative<int*>(s.target) ? "whole number" : "number") +
                               "; the default stays"};
            engine::Log::Error(p.ToString());
            if (problems) problems->push_back(std::move(p));
        }
    }
    for (const auto& [name, value] : Overrides())
        if (const Setting* s = FindSetting(name)) {
            Assign(*s, value);
            if (auto* const* text = std::get_if<std::string*>(&s->target)) EnglishTexts().erase(*text);
        }
    return ok;
}

const std::string& Constants::Shown(const std::string& setting) {
    if (texts::Current() != Language::English) return setting;
    auto it = EnglishTexts().find(&setting);
    return it == EnglishTexts().end() ? setting : it->second;
}

void Constants::ResetSettings() {
    Overrides().clear();
    EnglishTexts().clear();
    for (const Setting& s : Settings()) {
        std::visit(
            [](auto* p) {
                using T = std::remove_pointer_t<decltype(p)>;
                *p = T{};
            },
            s.target);
    }
}

std::string Constants::CONFIG_DATA() {
    const std::string& folder = CTBLInfo::SpreadsheetFolder();
    if (folder.empty()) return "";
    return folder.back() == '/' ? folder : folder + "/";
}

std::vector<std::string> Constants::SettingNames() {
    std::vector<std::string> names;
    for (const Setting& s : Settings()) names.emplace_back(s.name);
    return names;
}

}  // namespace game
