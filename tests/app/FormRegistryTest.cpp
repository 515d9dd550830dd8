// Every form the game registers opens, at a phone's window size and at a tall one: it sits in the
// layer its type names, the manager applies its show rule, and no control it looks up is missing.
// A new form is covered the day it is registered.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/runner/GameWiring.h"
#include "engine/render/Screen.h"
#include "engine/res/Resources.h"
#include "game/tables/ContentCheck.h"
#include "game/ui/UIFormRegistry.h"
#include "tests/game/screens/ScreenFixture.h"

namespace game::testing {
namespace {

class FormRegistryTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        app::RegisterAllComponents();
        // Templates by the shipped UI table, as the game finds them.
        UIManager::SetPrefabLookup([](const std::string& name) -> std::optional<std::string> {
            const UIPrefabInfo* row = CTBLInfo::Instance().GetUIPrefabInfo(name);
            if (!row) return std::nullopt;
            return row->strPath;
        });
    }

    // The forms the game ships: every UI table row whose template's root carries a registered form
    // component. Each registered form component is carried by one of them.
    static std::vector<std::string> GameForms() {
        std::vector<std::string> forms, carried;
        for (const UIPrefabInfo& row : CTBLInfo::Instance().UIPrefabs().Rows()) {
            if (row.strPath.empty()) continue;
            std::optional<std::string> text = engine::Resources::LoadFile(row.strPath + ".json", true);
            if (!text) continue;
            const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
            if (!root.is_object() || !root.contains("components")) continue;
            for (const nlohmann::json& c : root["components"]) {
                const std::string type = c.value("type", "");
                if (!UIFormRegistry::Has(type)) continue;
                forms.push_back(row.strName);
                carried.push_back(type);
            }
        }
        for (const std::string& component : UIFormRegistry::Names()) {
            if (component == "TestForm") continue;  // the fixture's own
            EXPECT_NE(std::find(carried.begin(), carried.end(), component), carried.end())
                << component << " is registered but no shipped form carries it";
        }
        return forms;
    }

    void OpenEachForm() {
        manager->ShowUI("Main_View");  // what a form that hides others has to hide
        world.Frame();
        for (const std::string& name : GameForms()) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(CTBLInfo::Instance().GetUIPrefabInfo(name)) << "no row in the UI form table";
            logLines.clear();
            manager->ShowUI(name);
            world.Frame();
            UIBase* form = manager->GetCurShowUIObjByName(name);
            ASSERT_TRUE(form);
            EXPECT_EQ(form->GetUIName(), name);
            EXPECT_EQ(form->GetNode()->Parent(), manager->LayerNode(form->CurUIType().UI_PositionType));
            EXPECT_TRUE(Visible(name));
            switch (form->CurUIType().UI_ShowType) {
                case UIShowType::Normal: break;
                case UIShowType::ReverseChange:
                    ASSERT_FALSE(Stack().empty());
                    EXPECT_EQ(Stack().back(), name) << "a dialog goes on top of the back stack";
                    break;
                case UIShowType::HideOther:
                    if (name != "Main_View") {
                        EXPECT_FALSE(Visible("Main_View")) << "the form hides the others";
                    }
                    break;
            }
            for (const std::string& line : logLines) EXPECT_EQ(line.find("missing"), std::string::npos) << line;
            if (name != "Main_View") manager->CloseOrReturnUI(name);
            world.Frame();
        }
    }
};

TEST_F(FormRegistryTest, EveryRegisteredFormOpensAtTwoWindowSizes) {
    ASSERT_FALSE(GameForms().empty());
    for (auto [width, height] : {std::pair{750, 1334}, std::pair{1080, 2400}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine::Screen::SetSize(width, height);
        OpenEachForm();
        manager->CloseOrReturnUI("Main_View");
        world.Frame();
    }
    engine::Screen::SetSize(750, 1334);
}

// The forms' names live in three places that must agree: the registered form components, the rows
// of Config/UI/UIPrefab.txt and the rows the content check requires. A registered form without a
// row, a form row nobody registered, or a form row the content check would not miss all fail here.
TEST_F(FormRegistryTest, TheFormTableTheRegistryAndTheContentCheckAgree) {
    const std::vector<std::string> forms = GameForms();  // fails for a registered form without a row
    const std::vector<const char*>& required = ContentCheck::RequiredUIRows();
    auto requiredRow = [&required](const std::string& name) {
        return std::any_of(required.begin(), required.end(), [&name](const char* r) { return name == r; });
    };
    for (const std::string& form : forms) EXPECT_TRUE(requiredRow(form)) << form << " is not a required UI row";
    for (const UIPrefabInfo& row : CTBLInfo::Instance().UIPrefabs().Rows()) {
        const std::string& name = row.strName;
        const bool formName =
            name.rfind("Main_", 0) == 0 || name.rfind("Level_", 0) == 0 || name.rfind("Load_", 0) == 0;
        if (!formName || row.strPath.empty()) continue;  // an entry, a page, or a form not shipped yet
        EXPECT_NE(std::find(forms.begin(), forms.end(), name), forms.end())
            << "UIPrefab.txt line " << row.nLine << ": " << name << " has a template but no registered form";
    }
    for (const char* name : required)
        EXPECT_TRUE(CTBLInfo::Instance().GetUIPrefabInfo(name)) << name << " is required but has no row";
}

}  // namespace
}  // namespace game::testing
