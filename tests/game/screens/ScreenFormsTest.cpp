/*
 * Opens the game's forms through the UI manager and checks which layer they land in, how they
 * treat the forms below and in what order dialogs close. ScreenFixture registers the forms and
 * gathers the log, so the tests only show, tap and read the stack.
 */
#include <gtest/gtest.h>

#include "tests/game/screens/ScreenFixture.h"

namespace game::testing {
namespace {

class ScreenFormsTest : public ScreenFixture {};

TEST_F(ScreenFormsTest, EveryFormOpensInItsLayerWithItsShowRuleAndNoMissingControl) {
    const Placement cases[] = {
        {"Load_Logo", UIPositionType::Normal, UIShowType::Normal},
        {"Main_Value", UIPositionType::Fixed, UIShowType::Normal},
        {"Main_View", UIPositionType::Normal, UIShowType::Normal},
        {"Main_Role", UIPositionType::PopUp, UIShowType::ReverseChange},
        {"Main_Weapon", UIPositionType::Normal, UIShowType::Normal},
        {"Main_WeaponTag", UIPositionType::PopUp, UIShowType::ReverseChange},
    };
    for (const Placement& c : cases) {
        // A null form skips only the name check, so the loop goes on to the remaining forms.
        if (UIBase* form = ShowAndExpectPlacement(c)) {
            EXPECT_EQ(form->GetUIName(), c.form);
        }
    }
    world.Frame();  // the main view builds its shop
    ExpectNoMissingControl();
}

TEST_F(ScreenFormsTest, TheRoleCardStacksOverAnotherDialogAndClosesNewestFirst) {
    manager->ShowUI("Main_View");
    manager->ShowUI("TestDialogA");
    manager->ShowUI("Main_Role");
    // The stack lists the dialogs, oldest first. Main_View is open as well but has the Normal show
    // rule, so it is not in the list, and closing the card must leave it shown.
    EXPECT_EQ(Stack(), (std::vector<std::string>{"TestDialogA", "Main_Role"}));
    EXPECT_TRUE(Visible("TestDialogA")) << "the dialog below stays visible";
    world.Frame();
    TapControl("Main_Role/Text_Name");  // on the card: nothing
    EXPECT_EQ(Stack(), (std::vector<std::string>{"TestDialogA", "Main_Role"}));
    world.Tap({375, 100});  // outside the card, on its dimmed background: closes it
    EXPECT_EQ(Stack(), (std::vector<std::string>{"TestDialogA"}));
    EXPECT_TRUE(manager->CheckViewIsShowByName("Main_View"));
}

}  // namespace
}  // namespace game::testing
