/*
 * Checks how the manager opens, covers, hides and closes forms. ShowUI makes a form once, puts it
 * under the node of its layer and then treats it by its show type, tracking it in the shown set
 * and, for stacked dialogs, on a stack as well. The tests compare these two lists with what is
 * really visible and with the calls TestForm recorded, because the three can differ: a form may be
 * open yet hidden, or open yet off the stack. Layer and show type come from the test templates.
 */
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

#include "tests/game/ui/UIFormFixture.h"

namespace game::testing {
namespace {

using Names = std::vector<std::string>;

class UIManagerTest : public UIFormFixture {};

TEST_F(UIManagerTest, FormsAreMadeOnceInTheirLayerAndShowingTwiceDisplaysOnce) {
    manager->ShowUI("TestMain");
    // Showing an open form again changes nothing: it is listed once and Display is not repeated.
    manager->ShowUI("TestMain");
    EXPECT_EQ(Shown(), Names{"TestMain"});
    EXPECT_EQ(CallsOf("TestMain"), (Names{"OnInit", "Display"}));
    EXPECT_TRUE(Visible("TestMain"));
    EXPECT_EQ(Form("TestMain")->GetNode()->Name(), "TestMain(Clone)");
    EXPECT_EQ(Form("TestMain")->GetUIName(), "TestMain");

    struct Case {
        const char* form;
        UIPositionType layer;
    } cases[] = {{"TestMain", UIPositionType::Normal},
                 {"TestBar", UIPositionType::Fixed},
                 {"TestDialogA", UIPositionType::PopUp}};
    for (const Case& c : cases) {
        // TestMain is still open from above, so its round only confirms the layer; the other two
        // forms are made here.
        manager->ShowUI(c.form);
        EXPECT_EQ(Form(c.form)->GetNode()->Parent(), manager->LayerNode(c.layer)) << c.form;
    }
    // Closed forms stay made and hidden; showing again reuses them.
    UIBase* bar = Form("TestBar");
    manager->CloseOrReturnUI("TestBar");
    EXPECT_FALSE(Visible("TestBar"));
    EXPECT_FALSE(manager->CheckViewIsShowByName("TestBar"));
    manager->ShowUI("TestBar");
    EXPECT_EQ(Form("TestBar"), bar);
    // OnInit appears once although the form was shown twice, which proves that closing kept the
    // instance.
    EXPECT_EQ(CallsOf("TestBar"), (Names{"OnInit", "Display", "Hiding", "Display"}));
}

TEST_F(UIManagerTest, StackedDialogsCoverAndUncoverNewestFirst) {
    manager->ShowUI("TestDialogA");
    manager->ShowUI("TestDialogB");
    EXPECT_EQ(Stack(), (Names{"TestDialogA", "TestDialogB"}));
    // The covered dialog gets Freezing and not Hiding, so it stays visible and keeps its
    // listeners.
    EXPECT_EQ(CallsOf("TestDialogA"), (Names{"OnInit", "Display", "Freezing"}));
    EXPECT_TRUE(Visible("TestDialogA")) << "a covered dialog stays visible under the new one";
    // The newer dialog has to come later among the children of its layer to lie above the older
    // one.
    EXPECT_GT(Form("TestDialogB")->GetNode()->SiblingIndex(), Form("TestDialogA")->GetNode()->SiblingIndex());

    manager->CloseOrReturnUI("TestDialogB");
    EXPECT_FALSE(Visible("TestDialogB"));
    // Uncovering calls ReDisplay, the counterpart of Freezing, and not Display.
    EXPECT_EQ(CallsOf("TestDialogA").back(), "ReDisplay");
    EXPECT_EQ(Stack(), Names{"TestDialogA"});
    manager->CloseOrReturnUI("TestDialogA");
    EXPECT_TRUE(Stack().empty());
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(Visible("TestDialogA"));
}

TEST_F(UIManagerTest, ClosingTheCoveredDialogClosesThatOneAndLeavesTheTopOpen) {
    manager->ShowUI("TestDialogA");
    manager->ShowUI("TestDialogB");
    // Closes the lower entry of the stack. The form that is named has to go, not simply the one on
    // top.
    manager->CloseOrReturnUI("TestDialogA");
    EXPECT_FALSE(Visible("TestDialogA"));
    EXPECT_TRUE(Visible("TestDialogB"));
    EXPECT_EQ(Shown(), Names{"TestDialogB"});
    EXPECT_EQ(Stack(), Names{"TestDialogB"});
    // Both can be used again as usual.
    manager->ShowUI("TestDialogA");
    // A reopened dialog goes on top, so the order is now the reverse of the first opening.
    EXPECT_EQ(Stack(), (Names{"TestDialogB", "TestDialogA"}));
    manager->CloseOrReturnUI("TestDialogA");
    manager->CloseOrReturnUI("TestDialogB");
    EXPECT_TRUE(Shown().empty());
}

TEST_F(UIManagerTest, AHideOtherFormHidesEverythingAndBringsItBackWithoutDisplay) {
    manager->ShowUI("TestMain");
    manager->ShowUI("TestDialogA");
    // Forgets the calls made while opening, so the lists below hold only what the settlement form
    // causes.
    TestForm::Calls().clear();
    manager->ShowUI("TestSettle");
    EXPECT_FALSE(Visible("TestMain"));
    EXPECT_FALSE(Visible("TestDialogA"));
    EXPECT_EQ(Shown(), (Names{"TestMain", "TestDialogA", "TestSettle"})) << "hidden, still counted as open";
    // TestDialogA is reached twice, once through the shown set and once through the stack, so
    // Hiding must bear being called again on a hidden form. TestMain is not stacked and gets a
    // single call.
    EXPECT_EQ(CallsOf("TestDialogA"), (Names{"Hiding", "Hiding"})) << "in the shown set and on the stack";
    EXPECT_EQ(MessageCenter::ListenerCount("Test_Ping"), 1u) << "only the settlement listens";

    manager->CloseOrReturnUI("TestSettle");
    EXPECT_TRUE(Visible("TestMain"));
    EXPECT_TRUE(Visible("TestDialogA"));
    EXPECT_FALSE(Visible("TestSettle"));
    EXPECT_EQ(CallsOf("TestMain"), (Names{"Hiding", "ReDisplay"}));
    // The way back goes through the same two lists, so ReDisplay comes twice too.
    EXPECT_EQ(CallsOf("TestDialogA"), (Names{"Hiding", "Hiding", "ReDisplay", "ReDisplay"}));
    // Brought back by ReDisplay, they have not registered their listeners again.
    MessageCenter::SendMessage("Test_Ping");
    // Listeners are registered in Display and were removed by Hiding. Since ReDisplay does not
    // register them, forms that return this way stay deaf to this message.
    EXPECT_EQ(Form("TestMain")->pings, 0);
    EXPECT_EQ(Form("TestDialogA")->pings, 0);
}

TEST_F(UIManagerTest, ClosingALayerClosesEachOfItsFormsInOpeningOrder) {
    manager->ShowUI("TestMain");
    manager->ShowUI("TestDialogA");
    manager->ShowUI("TestDialogB");
    manager->ShowUI("TestPopNormal");
    EXPECT_TRUE(manager->CheckViewIsShowByType(UIPositionType::PopUp));
    // The layer holds two stacked dialogs, one covering the other, and an unstacked form. Closing
    // goes by layer, so the covered dialog closes too and the stack ends up empty.
    manager->CloseUIByType(UIPositionType::PopUp);
    EXPECT_EQ(Shown(), Names{"TestMain"});
    EXPECT_TRUE(Stack().empty());
    for (const char* f : {"TestDialogA", "TestDialogB", "TestPopNormal"}) EXPECT_FALSE(Visible(f)) << f;
    EXPECT_TRUE(Visible("TestMain"));
    EXPECT_FALSE(manager->CheckViewIsShowByType(UIPositionType::PopUp));

    // A Normal form of the pop-up layer counts as a pop-up too.
    manager->ShowUI("TestPopNormal");
    EXPECT_TRUE(manager->CheckViewIsShowByType(UIPositionType::PopUp));
    EXPECT_FALSE(manager->CheckViewIsShowByType(UIPositionType::Fixed));
}

TEST_F(UIManagerTest, ClearingTheStackLeavesItsDialogsOpenAndClosable) {
    manager->ShowUI("TestDialogA");
    manager->ShowUI("TestClearer");
    // Opening TestClearer drops the older entries from the stack before it goes on itself, but
    // does not close them: TestDialogA remains in the shown set.
    EXPECT_EQ(Stack(), Names{"TestClearer"});
    EXPECT_EQ(Shown(), (Names{"TestDialogA", "TestClearer"}));
    EXPECT_TRUE(Visible("TestDialogA"));
    // Closing must work for a dialog that is in the shown set only, and must leave the one on the
    // stack alone.
    manager->CloseOrReturnUI("TestDialogA");
    EXPECT_FALSE(Visible("TestDialogA"));
    EXPECT_TRUE(Visible("TestClearer"));
    EXPECT_EQ(Shown(), Names{"TestClearer"});
}

TEST_F(UIManagerTest, UnknownOrBrokenNamesLogAndLeaveTheManagerWorking) {
    // Two ways to fail: the lookup gives no path at all for "Missing", while "TestNoSuchTemplate"
    // gets a path with no template behind it.
    for (const char* name : {"Missing", "TestNoSuchTemplate"}) {
        // Cleared in each round, so the match belongs to this name and not to the one before.
        logLines.clear();
        manager->ShowUI(name);
        EXPECT_FALSE(manager->CheckViewIsShowByName(name));
        EXPECT_TRUE(Logged(std::string("objClone = null  ") + name)) << name;
    }
    EXPECT_TRUE(Logged("uiName: TestNoSuchTemplate        uiPath: UI/Test/TestNoSuchTemplate"));
    // The second round wiped the lines about "Missing", so it is shown again to check its message,
    // in which the path is empty.
    manager->ShowUI("Missing");
    EXPECT_TRUE(Logged("uiName: Missing        uiPath: "));
    manager->ShowUI("");
    manager->CloseOrReturnUI("");
    manager->CloseOrReturnUI("TestMain");  // not open: nothing happens
    manager->ShowUI("TestMain");
    // After all the failed calls only the real form is listed, so none of them left an entry
    // behind.
    EXPECT_EQ(Shown(), Names{"TestMain"});
}

TEST_F(UIManagerTest, FindFormObjectLooksOnlyIntoOpenForms) {
    manager->ShowUI("TestDialogA");
    engine::Node* deep = manager->FindFormObject("TestDialogA", "Panel/Btn_Deep");
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->Name(), "Btn_Deep");
    EXPECT_FALSE(manager->FindFormObject("TestDialogA", "Panel/Nothing"));
    manager->CloseOrReturnUI("TestDialogA");
    // The form is still cached and its node still exists, but a closed form counts as absent here.
    EXPECT_FALSE(manager->FindFormObject("TestDialogA", "Panel/Btn_Deep"));
}

TEST_F(UIManagerTest, BlockingRaycastsOffMakesEveryButtonDeaf) {
    manager->ShowUI("TestMain");
    manager->SetBlocksRaycasts(false);
    // TapControl still finds the control and sends the tap; it is the canvas that no longer lets
    // it through. The same tap works once blocking is back on.
    TapControl("TestMain/Btn_Weapon");
    EXPECT_TRUE(Form("TestMain")->clicks.empty());
    manager->SetBlocksRaycasts(true);
    TapControl("TestMain/Btn_Weapon");
    EXPECT_EQ(Form("TestMain")->clicks, Names{"Btn_Weapon"});
}

TEST_F(UIManagerTest, ADestroyedFormLeavesTheShownSetAndIsMadeAgain) {
    manager->ShowUI("TestDialogA");
    UIBase* old = Form("TestDialogA");
    // Removes the node at once, without waiting for a frame, and `old` may not be used from here
    // on. The manager must have dropped the form from both lists by the next line, or it would
    // hold a dead pointer.
    world.scene.DestroyImmediate(old->GetNode());
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Stack().empty());
    // The cache must have let go of the destroyed form too, so this call makes a new one and
    // stacks it as usual.
    manager->ShowUI("TestDialogA");
    EXPECT_TRUE(Visible("TestDialogA"));
    EXPECT_EQ(Stack(), Names{"TestDialogA"});
}

}  // namespace
}  // namespace game::testing
