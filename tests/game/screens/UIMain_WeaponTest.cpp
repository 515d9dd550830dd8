/*
 * Drives the weapon screen as a player would, with pointer events, item clicks and changes of the
 * stone balance, and checks both the screen's own state and the saved data behind it. Each test
 * sets up the owned and selected weapons or the stones first, because the screen settles its
 * selection and covers while it opens. Open() then shows the screen, and the checks read the
 * angles, the held weapon's node or the active flags of named nodes.
 */
#include "game/screens/UIMain_Weapon.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/core/GameServices.h"
#include "game/core/MessageType.h"
#include "game/field/PlayerManager.h"
#include "game/screens/UIMain_WeaponTag.h"
#include "game/screens/UIWeaponItem.h"
#include "tests/game/screens/ScreenFixture.h"

namespace game::testing {
namespace {

class UIMain_WeaponTest : public ModelScreenFixture {
protected:
    UIMain_Weapon* Open() {
        manager->ShowUI("Main_Weapon");
        Step(0.5f);
        return Shown<UIMain_Weapon>("Main_Weapon");
    }
    // One finger moving `dx` pixels to the right at height `y` (pixels from the top) for a frame.
    void Swipe(float y, float dx) {
        // The press and the move go in separate frames, and the finger stays down at the end. A
        // Swipe is therefore paired with a Lift given the same `y` and `dx`, so that the release
        // lands where the move ended.
        engine::Input::PushPointer({engine::PointerEvent::Type::Down, {200.0f, y}, 0});
        world.Frame();
        engine::Input::PushPointer({engine::PointerEvent::Type::Move, {200.0f + dx, y}, 0});
        world.Frame();
    }
    // Lifts the finger where it stands.
    void Lift(float y, float dx) {
        engine::Input::PushPointer({engine::PointerEvent::Type::Up, {200.0f + dx, y}, 0});
        world.Frame();
    }
};

TEST_F(UIMain_WeaponTest, ADragInTheBandTurnsTheHeroAndOneOutsideItNeitherTurnsNorEases) {
    UIMain_Weapon* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->Hero(), nullptr);
    EXPECT_EQ(camera, std::vector<bool>{false});
    // 500 from the top is 834 from the bottom of the 1334 screen: inside [700, 1100].
    Swipe(500.0f, 30.0f);
    EXPECT_FLOAT_EQ(screen->targetAngles.y, -30.0f) << "one degree a pixel: 0.1 a pixel times xSpeed 10";
    // Only the target jumps to -30 at once. The shown angle eases after it, so here it is just
    // checked to have started in the same direction.
    EXPECT_LT(screen->CurrentAngles.y, 0.0f);
    Lift(500.0f, 30.0f);
    // 1000 from the top is 334 from the bottom: below the band. That frame not even eases.
    engine::Input::PushPointer({engine::PointerEvent::Type::Down, {200.0f, 1000.0f}, 0});
    world.Frame();
    // Read after the press frame and before the move frame, so the comparison below covers exactly
    // the one frame in which the finger moves outside the band.
    const float still = screen->CurrentAngles.y;
    ASSERT_GT(still, -29.0f) << "still easing";
    engine::Input::PushPointer({engine::PointerEvent::Type::Move, {230.0f, 1000.0f}, 0});
    world.Frame();
    EXPECT_FLOAT_EQ(screen->targetAngles.y, -30.0f);
    EXPECT_FLOAT_EQ(screen->CurrentAngles.y, still);
    Lift(1000.0f, 30.0f);
    // With the finger up the easing goes on, and three seconds bring the angle within 0.1 of the
    // target set by the first drag.
    Step(3.0f);
    EXPECT_NEAR(screen->CurrentAngles.y, -30.0f, 0.1f);
    manager->CloseOrReturnUI("Main_Weapon");
    EXPECT_EQ(camera, (std::vector<bool>{false, true}));
}

TEST_F(UIMain_WeaponTest, ASavedWeaponThatIsNotOwnedSelectsWeaponOne) {
    Data().listWeapon = {1, 2};
    Data().nWeapon = 7;
    UIMain_Weapon* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->SelectedWeapon(), 1);
    // The fallback is written back to the data as well: weapon 7 is not in {1, 2}, so the saved 7
    // becomes 1.
    EXPECT_EQ(Data().nWeapon, 1);
    EXPECT_TRUE(ActiveAt("Main_Weapon/Content/1/Img_Select"));
    EXPECT_NE(screen->HeldWeapon(), nullptr);
}

TEST_F(UIMain_WeaponTest, SelectingMovesTheFrameAndRebuildsTheWeaponInTheHand) {
    Data().listWeapon = {1, 2, 4};
    Data().nWeapon = 2;
    UIMain_Weapon* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Held by handle: the old model is destroyed at once, and a new one may take its address.
    engine::Weak<engine::Node> before = screen->HeldWeapon();
    ASSERT_NE(before.Get(), nullptr);
    // Items() counts from zero, so index 3 is weapon 4 and index 4, used further down, is weapon
    // 5, which is not in the owned list.
    screen->Items()[3]->OnClickSelectWeapon();
    EXPECT_EQ(Data().nWeapon, 4);
    EXPECT_EQ(screen->SelectedWeapon(), 4);
    EXPECT_FALSE(ActiveAt("Main_Weapon/Content/2/Img_Select"));
    EXPECT_TRUE(ActiveAt("Main_Weapon/Content/4/Img_Select"));
    engine::Node* after = screen->HeldWeapon();
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(before.IsNullOrPending()) << "the weapon held before is gone";
    EXPECT_NE(after->Name().find("Weapon_4"), std::string::npos) << after->Name();
    // Not owned: nothing happens.
    screen->Items()[4]->OnClickSelectWeapon();
    EXPECT_EQ(Data().nWeapon, 4);
}

TEST_F(UIMain_WeaponTest, TheGreyCoverFollowsTheStoneWhileTheScreenIsOpen) {
    const WeaponInfo* four = CTBLInfo::Instance().GetWeaponInfo(4);
    ASSERT_NE(four, nullptr);
    ASSERT_EQ(four->nPriceType, 1);
    // One stone short keeps the cover on. Setting the exact price takes it off with no frame
    // stepped in between, so the screen has to react to the change of stones itself.
    PlayerData::Instance().SetStone(four->nPrice - 1);
    Open();
    EXPECT_TRUE(ActiveAt("Main_Weapon/Content/4/Lock/Btn_Stone/Img_Lock"));
    PlayerData::Instance().SetStone(four->nPrice);
    EXPECT_FALSE(ActiveAt("Main_Weapon/Content/4/Lock/Btn_Stone/Img_Lock"));
}

}  // namespace
}  // namespace game::testing
