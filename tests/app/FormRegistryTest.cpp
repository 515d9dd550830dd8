// Every form the game registers opens, at a phone's window size and at a tall one: it sits in the
// layer its type names, the manager applies its show rule, and no control it looks up is missing.
// A new form is covered the day it is registered.
#include <gtest/gtest.h>

#include "app/runner/GameWiring.h"
#include "engine/render/Screen.h"
#include "game/ui/UIFormRegistry.h"
#include "tests/game/screens/ScreenFixture.h"

namespace game::testing {
namespace {

class FormRegistryTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        app::RegisterAllComponents();
    }

    // The game's form names: a form component "UIMain_View" opens as the form "Main_View".
    static std::vector<std::string> GameForms() {
        std::vector<std::string> forms;
        for (const std::string& component : UIFormRegistry::Names())
            if (component.rfind("UI", 0) == 0) forms.push_back(component.substr(2));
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

}  // namespace
}  // namespace game::testing
