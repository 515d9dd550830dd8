// Every text the game ships fits its box, in Chinese and in English: each form template's own
// texts, and the controls that show changing values laid out with the largest value the game
// reaches (gold and prices at the widest of every unit, the longest tip, the longest role name and
// stats). A text may shrink down to its minFontSize; what still overflows is reported with the
// language, form, control, text and sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "app/runner/GameWiring.h"
#include "app/runner/RenderSetup.h"
#include "engine/res/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UISystem.h"
#include "game/player/Value.h"
#include "game/screens/BattleAdvice.h"
#include "game/screens/RoleCardTexts.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/CellParse.h"
#include "game/tables/Constants.h"
#include "game/tables/TableTexts.h"
#include "game/tables/TextKeys.h"
#include "tests/support/TestWorld.h"

namespace app {
namespace {

// The shipped templates with texts a player reads.
const char* kForms[] = {"UI/Load_Logo",      "UI/Main_Value",       "UI/Main_View",    "UI/Main_Role",
                        "UI/RoleItem",       "UI/UICommonTip",      "UI/Main_Setting", "UI/Main_Stats",
                        "UI/Main_Offline",   "UI/Main_AdGold",      "UI/Main_AdStone", "UI/Main_AdAcc",
                        "UI/Main_RewardTip", "UI/Level_Pause",      "UI/Level_Sweep",  "UI/Level_Acclerate",
                        "UI/Main_Map",       "UI/Level_Settlement", "UI/AdOverlay"};

// The amounts of every unit up to one above the largest a role row uses (gold piles up past the
// prices of level 68), each at its widest: 10^n - 1 for every digit count n, which is "10000.0"
// of each Chinese unit and "1000.0" of each English one.
std::vector<std::string> LargestAmounts() {
    int topUnit = 1;
    for (const game::RoleInfo& r : game::CTBLInfo::Instance().Roles().Rows())
        topUnit = std::max({topUnit, r.nBaseGoldLevel, r.nComposeGoldLevel, r.nIdleGoldLevel, r.nAdGoldLevel,
                            r.nHpLevel, r.nAtkLevel});
    std::vector<std::string> texts;
    for (unsigned digits = 1; digits <= 4 * static_cast<unsigned>(topUnit + 1); ++digits) {
        mpz_class top;
        mpz_ui_pow_ui(top.get_mpz_t(), 10, digits);
        texts.push_back(game::Value(mpz_class(top - 1)).ValueToString());
    }
    return texts;
}

std::vector<std::string> Variants(const std::string& joined) { return game::CellParse::Split(joined, '|'); }

// Control (form template / control name) -> the largest texts it shows.
std::map<std::string, std::vector<std::string>> ChangingTexts() {
    std::map<std::string, std::vector<std::string>> m;
    const std::vector<std::string> amounts = LargestAmounts();
    for (const std::string& a : amounts) {
        m["UI/Main_Value/Btn_Gold/Text_Value"].push_back(a);
        m["UI/Main_View/AddValue/Text_Value"].push_back(game::texts::Format(game::tx::Economy_PerSecond, {a}));
        m["UI/RoleItem/Gold/Text_Gold"].push_back(a);
        m["UI/Main_Stats/Main_Stats/Text_Stat_Gold"].push_back(a);
    }
    m["UI/Main_Stats/Main_Stats/Text_Stat_PlayTime"] = {game::texts::Format(game::tx::Stats_PlayHM, {"99999", "59"})};
    m["UI/Main_Offline/Panel/Text_Time"] = {game::texts::Format(
        game::tx::Offline_Time, {game::texts::Format(game::tx::Duration_DHM, {"9999", "23", "59"})})};
    for (const char* toggle : {"UI/Main_Setting/Btn_Mute/Text_Mute", "UI/Main_Setting/Btn_Battery/Text_Battery"})
        m[toggle] = {game::texts::Get(game::tx::Setting_On), game::texts::Get(game::tx::Setting_Off)};
    m["UI/Main_Setting/Btn_Language/Text_Language"] = {game::texts::Get(game::tx::Setting_LanguageName)};
    m["UI/Main_Setting/Btn_Notation/Text_Notation"] = {game::texts::Get(game::tx::Setting_NotationUnits),
                                                       game::texts::Get(game::tx::Setting_NotationScientific)};
    m["UI/Main_Value/Btn_Stone/Text_Value"] = {"999999"};
    m["UI/Main_Value/Pet/Text_Value"] = {"999"};
    m["UI/Main_View/Level/Text_Value"].push_back("Lv.68");
    using game::Constants;
    for (const std::string* tips : {&Constants::Tips_Role, &Constants::Tips_NeedMoreGold})
        for (const std::string& t : Variants(Constants::Shown(*tips))) m["UI/Main_View/TipBar/Text_Tip"].push_back(t);
    std::vector<std::string>& common = m["UI/UICommonTip/UICommonTip/Text"];
    for (const std::string* tips : {&Constants::Tips_NeedMoreGold, &Constants::Tips_NeedMorePlace})
        for (const std::string& t : Variants(Constants::Shown(*tips))) common.push_back(t);
    // Every tip the code shows; the import refusal with its longest reason.
    namespace tx = game::tx;
    for (game::TextKey key :
         {tx::Tip_SaveRecovered, tx::Tip_SaveUnreadable, tx::Tip_SaveFailed, tx::Setting_ExportBoth,
          tx::Setting_ExportFile, tx::Setting_ExportClipboard, tx::Setting_ImportedRepaired, tx::Setting_BatteryOn,
          tx::Setting_NotSaved, tx::Sweep_Locked, tx::Ad_VideoNotReady, tx::Shop_Bought})
        common.push_back(game::texts::Get(key));
    for (game::TextKey reason : {tx::Save_BadChecksum, tx::Save_Truncated, tx::Save_NotOurs, tx::Save_Unreadable})
        common.push_back(game::texts::Format(tx::Setting_ImportRefused, {game::texts::Get(reason)}));
    // The defeat advice with the longest weapon name, and the map's odds at the widest amounts.
    std::string longestWeapon;
    for (const game::WeaponInfo& w : game::CTBLInfo::Instance().Weapons().Rows())
        if (game::WeaponName(w).size() > longestWeapon.size()) longestWeapon = game::WeaponName(w);
    m["UI/Level_Settlement/Defeat/Text_Tip"] = {
        game::FillTip(Constants::Shown(Constants::Tips_DefeatNeed), "68", longestWeapon),
        game::FillTip(Constants::Shown(Constants::Tips_DefeatNeedLevel), "68", ""),
        game::FillTip(Constants::Shown(Constants::Tips_DefeatClose), "", "")};
    for (const std::string& a : amounts)
        m["UI/Main_Map/Main_Map/Text_Odds"].push_back(
            game::FillTip(Constants::Shown(Constants::Tips_BattleOdds), a, a));
    for (const game::RoleInfo& role : game::CTBLInfo::Instance().Roles().Rows()) {
        m["UI/Main_Role/Panel/Text_Name"].push_back(game::RoleCardTexts::Name(role));
        m["UI/Main_Role/Panel/Text_Attr"].push_back(game::RoleCardTexts::Attr(role));
    }
    return m;
}

struct Overflow {
    std::string where, text;
    glm::vec2 box, need;
};

void Check(const std::string& where, engine::ui::Text& text, const std::string& value, std::vector<Overflow>& out) {
    const std::string shipped = text.text;
    text.text = value;
    const glm::vec2 box = engine::ui::GeometryOf(*text.GetNode()).size;
    const glm::vec2 need = text.MeasureAt(text.FittedFontSize(box), box);
    text.text = shipped;
    // A text that does not wrap must not run past its width; a wrapping one not past its height.
    const bool fits = need.x <= box.x + 1.0f && need.y <= box.y + 1.0f;
    if (!fits) out.push_back({where, value, box, need});
}

TEST(ShippedTextsFitTest, EveryTextFitsItsBoxAtItsLargestValueInBothLanguages) {
    testing_support::TestWorld world;
    RegisterAllComponents();
    UseRendererTextMetrics();
    game::CTBLInfo::Instance().Init();
    game::Constants::InitSystemConfig();
    std::vector<Overflow> overflows;
    int checked = 0;
    for (game::Language language : {game::Language::Chinese, game::Language::English})
        for (const char* form : kForms) {
            game::texts::SetCurrent(language);
            const auto changing = ChangingTexts();
            engine::Node* root = engine::Resources::Instantiate(form);
            ASSERT_NE(root, nullptr) << form;
            engine::ui::UpdateLayout(world.scene());
            std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
                if (auto* text = node.GetComponent<engine::ui::Text>()) {
                    const engine::Node* parent = node.Parent();
                    const std::string where =
                        std::string(form) + "/" + (parent ? parent->Name() + "/" : std::string()) + node.Name();
                    const std::string shown = std::string(game::texts::Code(language)) + " " + where;
                    ++checked;
                    if (!text->text.empty()) Check(shown, *text, text->text, overflows);
                    if (auto it = changing.find(where); it != changing.end())
                        for (const std::string& value : it->second) Check(shown, *text, value, overflows);
                }
                for (size_t i = 0; i < node.ChildCount(); ++i) walk(*node.Child(i));
            };
            walk(*root);
            root->Destroy();
            world.Frame();
        }
    EXPECT_GT(checked, 40);
    // The widest overflow of each control is enough to see what to fix.
    std::map<std::string, Overflow> worst;
    for (const Overflow& o : overflows)
        if (!worst.count(o.where) || o.need.x > worst[o.where].need.x) worst[o.where] = o;
    for (const auto& [where, o] : worst)
        ADD_FAILURE() << o.where << " \"" << o.text << "\" needs " << o.need.x << " x " << o.need.y << " in " << o.box.x
                      << " x " << o.box.y;
    game::texts::SetCurrent(game::Language::Chinese);
    engine::ui::TextMetrics::SetMeasureFunction(nullptr);
}

}  // namespace
}  // namespace app
