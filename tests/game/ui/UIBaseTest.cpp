/*
 * Checks what a form gets from UIBase: buttons wired by child name, closing, its own name, the
 * pop-in animation and message listeners bound to its showing or its life. TestDialogA is opened
 * through the manager before each test, and real taps or direct calls then act on it. Closing only
 * hides a form and keeps it cached, so the one `form` pointer stays good across closing and
 * reopening. TestForm's counters add up over a whole test.
 */
#include "game/ui/UIBase.h"

#include <gtest/gtest.h>

#include "tests/game/ui/UIFormFixture.h"

namespace game::testing {
namespace {

using Names = std::vector<std::string>;

class UIBaseTest : public UIFormFixture {
protected:
    void SetUp() override {
        UIFormFixture::SetUp();
        manager->ShowUI("TestDialogA");
        form = Form("TestDialogA");
    }
    // Valid until the form's node is destroyed; closing the form does not end it.
    TestForm* form = nullptr;
};

TEST_F(UIBaseTest, ButtonsAreWiredByTheNamesOfDirectChildren) {
    TapControl("TestDialogA/Btn_Weapon");
    EXPECT_EQ(form->clicks, Names{"Btn_Weapon"});
    EXPECT_EQ(form->clickedObjects[0], form->GetNode()->Find("Btn_Weapon"));
    EXPECT_EQ(form->maskClicks, 0);

    TapControl("TestDialogA/Panel/Btn_Deep");  // two levels down: not wired
    EXPECT_EQ(form->clicks, Names{"Btn_Weapon"});

    // Every direct child is entered by name; a text is only entered.
    for (const char* child : {"Img_Bg", "Panel", "Btn_Weapon", "Btn_Close", "Btn_CloseLater", "Text_Time"})
        EXPECT_TRUE(form->UIObj(child)) << child;
    // The lookup by name covers direct children only, so a grandchild gives null even though its
    // parent Panel is entered.
    EXPECT_FALSE(form->UIObj("Btn_Deep"));
}

TEST_F(UIBaseTest, TheNameIsReadAtClickTime) {
    // The button was wired while it was called Btn_Weapon. The click must report the new name, so
    // the handler may not keep a copy of the old one.
    form->GetNode()->Find("Btn_Weapon")->SetName("Btn_Renamed");
    TapControl("TestDialogA/Btn_Renamed");
    EXPECT_EQ(form->clicks, Names{"Btn_Renamed"});
}

TEST_F(UIBaseTest, CloseButtonsAndTheBackgroundCloseTheForm) {
    // "Btn_Close", a longer name starting with it, and a tap on the background off the panel.
    struct Case {
        const char* control;
        glm::vec2 at;  // used when control is null
    } cases[] = {{"TestDialogA/Btn_Close", {}}, {"TestDialogA/Btn_CloseLater", {}}, {nullptr, {20, 20}}};
    int expectedMask = 0;
    for (const Case& c : cases) {
        // The case before has closed the form, so it is opened again. It is the same instance, and
        // maskClicks therefore rises by one per case.
        manager->ShowUI("TestDialogA");
        ASSERT_TRUE(manager->CheckViewIsShowByName("TestDialogA"));
        if (c.control)
            TapControl(c.control);
        else
            world.Tap(c.at);
        EXPECT_EQ(form->maskClicks, ++expectedMask) << (c.control ? c.control : "background");
        EXPECT_FALSE(manager->CheckViewIsShowByName("TestDialogA"));
        EXPECT_FALSE(form->GetNode()->ActiveSelf());
    }
    // Closing goes through OnBtnClickMask alone; a close button does not also arrive in
    // OnBtnClick.
    EXPECT_TRUE(form->clicks.empty());
}

TEST_F(UIBaseTest, TheFormNameIsTheRootNameWithoutTheCopySuffix) {
    struct Case {
        const char* nodeName;
        const char* formName;
    } cases[] = {
        {"Main_Role(Clone)", "Main_Role"}, {"Main_Role", "Main_Role"}, {"Level_Main(Clone)(Clone)", "Level_Main"}};
    for (const Case& c : cases) {
        form->GetNode()->SetName(c.nodeName);
        EXPECT_EQ(form->GetUIName(), c.formName);
    }
}

TEST_F(UIBaseTest, PopInStartsSmallAndReachesFullSizeInItsTime) {
    engine::Node* root = form->GetNode();
    form->AnimationScale(0.2f);
    EXPECT_FLOAT_EQ(root->LocalScale().x, 0.2f);
    // The scale runs from 0.2 to 1 in 0.2 s, so after half the time it is 0.2 + 0.8 / 2 = 0.6, the
    // middle of the bounds below.
    world.Seconds(0.1f);
    EXPECT_GT(root->LocalScale().x, 0.5f);
    EXPECT_LT(root->LocalScale().x, 0.7f);  // linear: about halfway
    world.Seconds(0.1f);
    EXPECT_FLOAT_EQ(root->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(root->LocalScale().z, 1.0f);
}

TEST_F(UIBaseTest, ShownListenersEndWithHidingAndLifeListenersWithTheForm) {
    manager->ShowUI("TestDialogB");
    TestForm* other = Form("TestDialogB");
    ASSERT_TRUE(other);
    // One call sends both messages, so the two kinds of listener can be compared on the same
    // occasion. It is called four times in this test.
    auto ping = [] {
        MessageCenter::SendMessage("Test_Ping");
        MessageCenter::SendMessage("Test_LifePing");
    };
    ping();
    EXPECT_EQ(form->pings, 1);
    EXPECT_EQ(form->lifePings, 1);

    // Hidden (twice over): deaf to the shown listener only; the other form of the class still hears.
    manager->CloseOrReturnUI("TestDialogA");
    // Closing has already called Hiding. This second call must find nothing left to remove and
    // must not take away the listener of TestDialogB, which has the same class and message.
    form->Hiding();
    ping();
    EXPECT_EQ(form->pings, 1);
    EXPECT_EQ(form->lifePings, 2);
    EXPECT_EQ(other->pings, 2);

    // Shown again: heard once, not once per showing.
    manager->ShowUI("TestDialogA");
    ping();
    EXPECT_EQ(form->pings, 2);
    // One listener for each of the two open forms; a third would mean that the earlier showing had
    // left its own behind.
    EXPECT_EQ(MessageCenter::ListenerCount("Test_Ping"), 2u);

    // Destroyed while shown: both of its listeners go, the other form's stay.
    form->GetNode()->Destroy();
    // Destroy takes effect with the frame, and `form` may not be used after it.
    world.Frame();
    EXPECT_EQ(MessageCenter::ListenerCount("Test_Ping"), 1u);
    EXPECT_EQ(MessageCenter::ListenerCount("Test_LifePing"), 1u);
    ping();
    // TestDialogB was open throughout and heard all four calls.
    EXPECT_EQ(other->pings, 4);
    EXPECT_EQ(other->lifePings, 4);
}

TEST_F(UIBaseTest, TemplateMistakesAreNamed) {
    // Drops the lines logged while the fixture was set up, so the matches below come from this
    // template.
    logLines.clear();
    // The form is built straight from JSON without the manager; the messages take the name Broken
    // from its root node.
    world.Build(R"({"name":"Broken","components":[{"type":"RectTransform","anchor":"stretch"},{"type":"TestForm"}],
        "children":[{"name":"Btn_NoButton","components":[{"type":"RectTransform"},{"type":"Image"}]},
                    {"name":"Twice","components":[{"type":"RectTransform"}]},
                    {"name":"Twice","components":[{"type":"RectTransform"}]}]})");
    EXPECT_TRUE(Logged("form Broken: \"Btn_NoButton\" has no Button"));
    EXPECT_TRUE(Logged("form Broken: two direct children are named \"Twice\""));
}

}  // namespace
}  // namespace game::testing
