/*
 * Drives the full-screen mask panel, the spotlight mask and the pointer listener through simulated
 * taps and drags, then checks which control received them. Tests open a form or build nodes from
 * inline JSON, change the mask state, tap, and read the form's recorded clicks or a local counter.
 * Those records accumulate within a test, so each expectation also covers the taps made before it.
 */
#include <gtest/gtest.h>

#include "engine/res/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpotlightImage.h"
#include "game/ui/CircleMask.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/UIMaskPanel.h"
#include "tests/game/ui/UIFormFixture.h"

namespace game::testing {
namespace {

using Names = std::vector<std::string>;

class UIMaskTest : public UIFormFixture {
protected:
    // A parse failure is recorded with the parser's message and yields null. EXPECT is used
    // because gtest's ASSERT macros return void and can't appear in a function that returns a
    // value.
    engine::Node* BuildUnder(engine::Node* parent, const std::string& json) {
        std::string error;
        auto t = engine::Template::Parse(json, "test", &error);
        EXPECT_TRUE(t) << error;
        return t ? t->Instantiate(world.scene, parent, nullptr) : nullptr;
    }
    UIMaskPanel* Panel() { return UIMaskPanel::Instance(); }
};

TEST_F(UIMaskTest, AnInvisibleMaskSwallowsEveryTapUntilCancelled) {
    manager->ShowUI("TestMain");
    ASSERT_TRUE(Panel());
    EXPECT_FALSE(Panel()->GetNode()->ActiveSelf()) << "off until asked for";
    engine::UIDrawList before;
    engine::ui::BuildDrawList(world.scene, before);

    // The null node means no form is exempted, so the tap below must be swallowed. Comparing draw
    // command counts before and after shows that the mask blocks input without adding anything to
    // draw.
    Panel()->SetMaskState(nullptr, UILucencyType::Lucency);
    TapControl("TestMain/Btn_Weapon");
    EXPECT_TRUE(Form("TestMain")->clicks.empty());
    engine::UIDrawList masked;
    engine::ui::BuildDrawList(world.scene, masked);
    EXPECT_EQ(masked.Commands().size(), before.Commands().size()) << "nothing visible changes";

    // Exactly one click is expected afterwards: the swallowed tap is dropped, not delivered late.
    Panel()->CancelMaskState();
    TapControl("TestMain/Btn_Weapon");
    EXPECT_EQ(Form("TestMain")->clicks, Names{"Btn_Weapon"});
}

TEST_F(UIMaskTest, ADimmingMaskCanLiftOneDialogAboveItself) {
    manager->ShowUI("TestDialogA");
    Panel()->SetMaskState(nullptr, UILucencyType::Impenetrable);
    EXPECT_NEAR(Panel()->GetNode()->GetComponent<engine::ui::Image>()->color.a, 200.0f / 255.0f, 1e-6f);
    TapControl("TestDialogA/Btn_Weapon");
    EXPECT_TRUE(Form("TestDialogA")->clicks.empty());

    // Called again without cancelling first: passing the dialog's node re-targets the active mask,
    // and the same button that was blocked above now receives its tap.
    Panel()->SetMaskState(Form("TestDialogA")->GetNode(), UILucencyType::Impenetrable);
    TapControl("TestDialogA/Btn_Weapon");
    EXPECT_EQ(Form("TestDialogA")->clicks, Names{"Btn_Weapon"});

    Panel()->SetMaskState(nullptr, UILucencyType::TransLecency);
    EXPECT_NEAR(Panel()->GetNode()->GetComponent<engine::ui::Image>()->color.a, 150.0f / 255.0f, 1e-6f);
}

// The first call finds the panel already inactive and must leave it so; the last one must switch
// off a panel that Lucency has just turned on.
TEST_F(UIMaskTest, PentrateOnlyEverSwitchesThePanelOff) {
    Panel()->SetMaskState(nullptr, UILucencyType::Pentrate);
    EXPECT_FALSE(Panel()->GetNode()->ActiveSelf());
    Panel()->SetMaskState(nullptr, UILucencyType::Lucency);
    EXPECT_TRUE(Panel()->GetNode()->ActiveSelf());
    Panel()->SetMaskState(nullptr, UILucencyType::Pentrate);
    EXPECT_FALSE(Panel()->GetNode()->ActiveSelf());
}

class SpotlightTest : public UIMaskTest {
protected:
    // The base SetUp must run first, since it provides the manager used here. CircleMask is
    // attached but not initialised, leaving each test to choose its target. If the mask can't be
    // instantiated, the fatal assertion keeps gtest from running the test body.
    void SetUp() override {
        UIMaskTest::SetUp();
        manager->ShowUI("TestMain");
        // A 100 x 100 target at canvas (100, 200): screen x 425..525, y 417..517 from the top.
        target = BuildUnder(manager->LayerNode(UIPositionType::Fixed),
                            R"({"name":"Target","position":[100,200,0],"components":[
                                {"type":"RectTransform","size":[100,100]},{"type":"Image"},{"type":"Button"}]})");
        target->GetComponent<engine::ui::Button>()->AddListener([this] { ++targetClicks; });
        mask = engine::Resources::Instantiate("UI/GuideMask", manager->GetNode());
        ASSERT_TRUE(mask);
        circle = mask->AddComponent<CircleMask>();
    }
    engine::Node* target = nullptr;
    engine::Node* mask = nullptr;
    CircleMask* circle = nullptr;
    int targetClicks = 0;
};

TEST_F(SpotlightTest, TheHoleShrinksFromScreenSizeOntoTheTargetAndLetsItsSquareThrough) {
    circle->Init(target->GetComponent<engine::ui::Image>());
    auto* spot = mask->GetComponent<engine::ui::SpotlightImage>();
    EXPECT_NEAR(spot->HoleCenter().x, 100.0f, 1e-3f);
    // The hole is centred in canvas units, while taps use screen pixels from the top left: canvas
    // (100, 200) is screen (375 + 100, 667 - 200) = (475, 467).
    EXPECT_NEAR(spot->HoleCenter().y, 200.0f, 1e-3f);
    // At least as large as the screen: the farthest screen corner from the centre.
    EXPECT_GE(spot->HoleRadius(), glm::length(glm::vec2(375 + 100, 667 + 200)) - 1e-2f);
    // Three seconds is enough for the shrink to finish. The final radius is half the target's
    // diagonal, sqrt(50² + 50²) = 70.7107, so the circle encloses the whole square.
    world.Seconds(3.0f);
    EXPECT_FALSE(circle->bIsAni);
    EXPECT_NEAR(spot->HoleRadius(), 70.7107f, 1e-3f);

    world.Tap({475, 467});  // centre
    world.Tap({427, 419});  // a corner of the square, outside the circle
    EXPECT_EQ(targetClicks, 2);
    TapControl("TestMain/Btn_Weapon");  // elsewhere: swallowed by the mask
    EXPECT_TRUE(Form("TestMain")->clicks.empty());
    // This point is 55 from the centre, inside the 70.7 radius but 5 beyond the square's left edge
    // at 425. The count staying at 2 shows that taps are let through by the target's rectangle,
    // not by the visible circle.
    world.Tap({420, 467});  // just left of the square
    EXPECT_EQ(targetClicks, 2);
}

TEST_F(SpotlightTest, WithoutATargetEveryTapIsSwallowed) {
    circle->Init(nullptr);
    world.Tap({475, 467});
    TapControl("TestMain/Btn_Weapon");
    EXPECT_EQ(targetClicks, 0);
    EXPECT_TRUE(Form("TestMain")->clicks.empty());
}

TEST_F(UIMaskTest, TheListenerRelaysTapsAlongsideTheControlsOwnHandling) {
    manager->ShowUI("TestMain");
    engine::Node* button = Form("TestMain")->GetNode()->Find("Btn_Weapon");
    EventTriggerListener* listener = EventTriggerListener::GetListener(button);
    // Asking twice for the same node must return the same listener, so separate callers share one
    // set of callbacks.
    EXPECT_EQ(EventTriggerListener::GetListener(button), listener);
    std::vector<engine::Node*> seen;
    int id = listener->onPointerClick.Add([&](engine::Node* n) { seen.push_back(n); });
    TapControl("TestMain/Btn_Weapon");
    EXPECT_EQ(seen, std::vector<engine::Node*>{button});
    EXPECT_EQ(Form("TestMain")->clicks, Names{"Btn_Weapon"}) << "the button still does its own work";
    // The id returned by Add is what detaches the callback; the second tap must then leave the
    // list at one entry.
    listener->onPointerClick.Remove(id);
    TapControl("TestMain/Btn_Weapon");
    EXPECT_EQ(seen.size(), 1u);
}

// The content is 1500 wide in a 600 wide viewport, leaving 900 to scroll. Dragging 300 left moves
// about 300 / 900 = 0.33, comfortably over the 0.2 checked. The press starts on the entry, yet the
// gesture must count as a scroll and not also as a tap.
TEST_F(UIMaskTest, AClickListenerOnAListEntryDoesNotStopTheListScrolling) {
    engine::Node* list = BuildUnder(manager->LayerNode(UIPositionType::Normal), R"({"name":"List","components":[
        {"type":"RectTransform","size":[600,300]},{"type":"Image"},{"type":"ScrollRect","vertical":false}],"children":[
        {"name":"Viewport","components":[{"type":"RectTransform","anchor":"stretch"}],"children":[
            {"name":"Content","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[0,1],"pivot":[0,0.5],
                "size":[1500,0]}],"children":[
                {"name":"Entry","position":[300,0,0],"components":[{"type":"RectTransform","anchorMin":[0,0.5],
                    "anchorMax":[0,0.5],"size":[600,300]},{"type":"Image"},{"type":"Button"}]}]}]}]})");
    engine::Node* entry = list->Find("Viewport/Content/Entry");
    int taps = 0;
    EventTriggerListener::GetListener(entry)->onPointerClick.Add([&](engine::Node*) { ++taps; });
    world.Frame();
    world.Drag({600, 667}, {300, 667});
    EXPECT_GT(list->GetComponent<engine::ui::ScrollRect>()->HorizontalNormalizedPosition(), 0.2f);
    EXPECT_EQ(taps, 0);
}

}  // namespace
}  // namespace game::testing
