/*
 * Checks the path lookup and tapping that drive the UI from outside: a path "FORM/child/..." is
 * resolved to a node, the node to its centre in screen pixels, and a tap is sent there through the
 * normal input. Finding a control and reaching it are separate matters, so a covered control is
 * found although its tap lands on whatever lies on top. TestForm's recorded clicks show which form
 * received it.
 */
#include "game/ui/UIAutomation.h"

#include <gtest/gtest.h>

#include "tests/game/ui/UIFormFixture.h"

namespace game::testing {
namespace {

using Names = std::vector<std::string>;

class UIAutomationTest : public UIFormFixture {};

TEST_F(UIAutomationTest, ControlsAreFoundSegmentBySegmentAndMistakesNameThePath) {
    manager->ShowUI("TestMain");
    manager->ShowUI("TestDialogA");
    EXPECT_EQ(UIAutomation::ShownForms(), (Names{"TestMain", "TestDialogA"}));
    EXPECT_TRUE(UIAutomation::IsShown("TestDialogA"));
    EXPECT_FALSE(UIAutomation::IsShown("TestDialogB"));

    std::string error;
    // A segment matches at any depth below the one before it, so Btn_Deep is found without naming
    // Panel, and the full path leads to the same node. A form name alone gives the form's root.
    engine::Node* deep = UIAutomation::FindControl("TestDialogA/Btn_Deep", &error);
    ASSERT_TRUE(deep) << error;
    EXPECT_EQ(deep->Parent()->Name(), "Panel");
    EXPECT_EQ(UIAutomation::FindControl("TestDialogA/Panel/Btn_Deep", &error), deep);
    EXPECT_EQ(UIAutomation::FindControl("TestDialogA", &error), Form("TestDialogA")->GetNode());

    struct Case {
        const char* path;
        const char* errorHas;
    } cases[] = {
        {"TestDialogB/Btn_Weapon", "the form TestDialogB is not shown"},
        {"TestDialogA/Nothing", "nothing named \"Nothing\" below TestDialogA"},
        {"TestDialogA/Panel/Btn_Weapon", "nothing named \"Btn_Weapon\" below TestDialogA/Panel"},
        {"TestDialogA//Btn_Weapon", "an empty segment"},
        {"", "no form name"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(UIAutomation::FindControl(c.path, &error)) << c.path;
        EXPECT_NE(error.find(c.errorHas), std::string::npos) << error;
        // The message has to quote the whole path and not just the segment that failed, so that a
        // failing script shows which step it was.
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
    }
    // An inactive control counts as not found, but with a message of its own that tells it apart
    // from a misspelt name.
    Form("TestDialogA")->GetNode()->Find("Btn_Weapon")->SetActive(false);
    EXPECT_FALSE(UIAutomation::FindControl("TestDialogA/Btn_Weapon", &error));
    EXPECT_NE(error.find("inactive"), std::string::npos) << error;
}

TEST_F(UIAutomationTest, ActiveControlsWinOverInactiveOnesOfTheSameName) {
    manager->ShowUI("TestMain");
    engine::Node* panel = Form("TestMain")->GetNode()->Find("Panel");
    panel->SetActive(false);  // holds a Btn_Deep, searched first
    // The second Btn_Deep sits under an active parent. The first match in search order is inactive
    // through its Panel, so the search has to go on past it.
    engine::Node* other = Form("TestMain")->GetNode()->Find("Btn_Weapon")->AddChild("Btn_Deep");
    std::string error;
    EXPECT_EQ(UIAutomation::FindControl("TestMain/Btn_Deep", &error), other) << error;
}

TEST_F(UIAutomationTest, ATapAtTheCentreReachesTheControlUnlessSomethingCoversIt) {
    manager->ShowUI("TestMain");
    std::string error;
    engine::Node* weapon = UIAutomation::FindControl("TestMain/Btn_Weapon", &error);
    // Screen y grows downward here: half of 1334 is 667, and 100 units below it is 767.
    ASSERT_TRUE(weapon) << error;
    // 240 x 96 at canvas (0, -100): its centre is 100 units below the screen centre.
    EXPECT_EQ(UIAutomation::ScreenCenterOf(weapon), glm::vec2(375, 767));
    TapControl("TestMain/Btn_Weapon");
    EXPECT_EQ(Form("TestMain")->clicks, Names{"Btn_Weapon"});

    // A dialog's background now lies over it: the control is still found, the tap does not reach it.
    manager->ShowUI("TestDialogA");
    TapControl("TestMain/Btn_Weapon");
    EXPECT_EQ(Form("TestMain")->clicks, Names{"Btn_Weapon"});
    EXPECT_EQ(Form("TestDialogA")->clicks, Names{"Btn_Weapon"}) << "the dialog's own button sits at the same spot";
}

TEST_F(UIAutomationTest, CentresFollowTheScreenSize) {
    // The size is changed before the form opens, so the form is laid out for the taller screen
    // from the start.
    engine::Screen::SetSize(1080, 2340);
    manager->ShowUI("TestMain");
    std::string error;
    engine::Node* weapon = UIAutomation::FindControl("TestMain/Btn_Weapon", &error);
    glm::vec2 c = UIAutomation::ScreenCenterOf(weapon);
    EXPECT_NEAR(c.x, 540.0f, 1e-3f);
    // The canvas scales by width, 1080 / 750 = 1.44, so the 100 units below the centre become 144
    // pixels and y is 1170 + 144 = 1314.
    EXPECT_NEAR(c.y, 1170.0f + 100.0f * 1080.0f / 750.0f, 1e-2f);
    TapControl("TestMain/Btn_Weapon");
    EXPECT_EQ(Form("TestMain")->clicks, Names{"Btn_Weapon"});
}

}  // namespace
}  // namespace game::testing
