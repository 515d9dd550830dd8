// Every text the game ships fits its box: each form template's own texts, and the controls that
// show changing values laid out with the largest value the game reaches (gold and prices in the
// largest unit, the longest tip, the longest role name and stats). A text may shrink down to its
// minFontSize; what still overflows is reported with form, control, text and sizes.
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
#include "game/screens/RoleCardTexts.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/CellParse.h"
#include "game/tables/Constants.h"
#include "tests/support/TestWorld.h"

namespace app {
namespace {

// The shipped templates with texts a player reads.
const char* kForms[] = {"UI/Load_Logo", "UI/Main_Value",  "UI/Main_View",    "UI/Main_Role",
                        "UI/RoleItem",  "UI/UICommonTip", "UI/Main_Setting", "UI/Main_Stats"};

// The amounts of every unit up to one above the largest a role row uses (gold piles up past the
// prices of level 68), each at its widest ("10000.0" of the unit).
std::vector<std::string> LargestAmounts() {
    int topUnit = 1;
    for (const game::RoleInfo& r : game::CTBLInfo::Instance().Roles().Rows())
        topUnit = std::max({topUnit, r.nBaseGoldLevel, r.nComposeGoldLevel, r.nIdleGoldLevel, r.nAdGoldLevel,
                            r.nHpLevel, r.nAtkLevel});
    std::vector<std::string> texts;
    for (const game::LevelValueInfo& unit : game::CTBLInfo::Instance().Units().Rows()) {
        if (unit.nId > topUnit + 1) continue;
        mpz_class top;
        mpz_ui_pow_ui(top.get_mpz_t(), 10, 4 * static_cast<unsigned>(unit.nId));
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
        m["UI/Main_View/AddValue/Text_Value"].push_back(a + "/秒");
        m["UI/RoleItem/Gold/Text_Gold"].push_back(a);
        m["UI/Main_Stats/Main_Stats/Text_Stat_Gold"].push_back(a);
    }
    m["UI/Main_Stats/Main_Stats/Text_Stat_PlayTime"] = {"99999小时59分"};
    m["UI/Main_Value/Btn_Stone/Text_Value"] = {"999999"};
    m["UI/Main_Value/Pet/Text_Value"] = {"999"};
    m["UI/Main_View/Level/Text_Value"].push_back("Lv.68");
    for (const std::string* tips : {&game::Constants::Tips_Role, &game::Constants::Tips_NeedMoreGold})
        for (const std::string& t : Variants(*tips)) m["UI/Main_View/TipBar/Text_Tip"].push_back(t);
    std::vector<std::string>& common = m["UI/UICommonTip/UICommonTip/Text"];
    for (const std::string* tips : {&game::Constants::Tips_NeedMoreGold, &game::Constants::Tips_NeedMorePlace})
        for (const std::string& t : Variants(*tips)) common.push_back(t);
    for (const char* t : {"存档曾经损坏：已尽量恢复你的进度，原存档已另行保留", "存档已复制到剪贴板，并存入数据文件夹",
                          "剪贴板中的存档无法导入：存档文本已损坏（校验不符），请重新复制",
                          "存档已导入并修正了超出范围的数值，原存档已另行保留"})
        common.push_back(t);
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

TEST(ShippedTextsFitTest, EveryTextFitsItsBoxAtItsLargestValue) {
    testing_support::TestWorld world;
    RegisterAllComponents();
    UseRendererTextMetrics();
    game::CTBLInfo::Instance().Init();
    game::Constants::InitSystemConfig();
    const auto changing = ChangingTexts();
    std::vector<Overflow> overflows;
    int checked = 0;
    for (const char* form : kForms) {
        engine::Node* root = engine::Resources::Instantiate(form);
        ASSERT_NE(root, nullptr) << form;
        engine::ui::UpdateLayout(world.scene());
        std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
            if (auto* text = node.GetComponent<engine::ui::Text>()) {
                const engine::Node* parent = node.Parent();
                const std::string where =
                    std::string(form) + "/" + (parent ? parent->Name() + "/" : std::string()) + node.Name();
                ++checked;
                if (!text->text.empty()) Check(where, *text, text->text, overflows);
                if (auto it = changing.find(where); it != changing.end())
                    for (const std::string& value : it->second) Check(where, *text, value, overflows);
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
    engine::ui::TextMetrics::SetMeasureFunction(nullptr);
}

}  // namespace
}  // namespace app
