// The airship's own behaviour: fly-in, hovering in fixed steps, the flashing highlight, the tap
// and the paid drop, on a bare airship (no main state).
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/app/Application.h"
#include "engine/render/MeshPart.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenRunner.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/field/AirshipActive.h"
#include "game/field/HighlightingController.h"
#include "tests/game/ui/RecordedForms.h"
#include "tests/support/TestWorld.h"

namespace game::test {
namespace {

class AirshipActiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Node* root = world.scene().CreateNode("Airship");
        engine::Node* model = world.scene().CreateNode("Model", root);
        light = model->AddComponent<HighlightingController>();
        hull = world.scene().CreateNode("Hull", model)->AddComponent<engine::MeshPart>();
        world.scene().CreateNode("Point", root);
        ship = root->AddComponent<AirshipActive>();
        ship->offset = glm::vec3(2.0f, 0.5f, 1.0f);
        ship->frequency = 4.0f;
        ui = UseRecordedForms(&forms);
    }
    void TearDown() override {
        UseShippedForms();
        engine::tween::KillAll();
    }
    void Seconds(float s) { world.Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    glm::vec3 At() const { return ship->GetNode()->LocalPosition(); }

    testing_support::TestWorld world;
    AirshipActive* ship = nullptr;
    HighlightingController* light = nullptr;
    engine::MeshPart* hull = nullptr;
    UIManager* ui = nullptr;
    RecordedForm::Record forms;
    // A reference into `forms`, so it shows the current list. It must be declared after `forms`.
    std::vector<std::string>& shown = forms.shown;
};

TEST_F(AirshipActiveTest, HiddenUntilItFliesInThenHoversFlashingOnItsEllipse) {
    EXPECT_EQ(ship->State(), AirshipActive::EM_State::Hidden);
    ship->StartFloating();
    EXPECT_EQ(ship->State(), AirshipActive::EM_State::Flying);
    EXPECT_FLOAT_EQ(At().y, 18.0f);
    EXPECT_FALSE(hull->flash);
    Seconds(1.5f);
    // The ship comes down from 18 to 6, so 12 is the halfway height. An out-sine ease has covered
    // about 0.71 of the way at half time, which puts it near 9.5.
    EXPECT_GT(At().y, 6.0f);
    EXPECT_LT(At().y, 12.0f) << "out-sine: more than half the way after half the time";
    // Together with the 1.5 s above this makes 3.1 s, just past the end of the fly-in.
    Seconds(1.6f);
    EXPECT_EQ(ship->State(), AirshipActive::EM_State::Hovering);
    EXPECT_TRUE(hull->flash);
    EXPECT_EQ(hull->flashColorA, light->flashingStartColor);
    EXPECT_EQ(hull->flashColorB, light->flashingEndColor);
    // On the ellipse around (0, 6, 0) with the offset as half-extents.
    for (int i = 0; i < 10; ++i) {
        // Ten steps of 22 frames cover 220 of the 240 frames in a cycle, so the samples fall on
        // ten different points.
        Seconds(0.37f);
        const glm::vec3 d = At() - glm::vec3(0.0f, 6.0f, 0.0f);
        // The divisors are the squared half-extents: 2 squared is 4 and 0.5 squared is 0.25.
        EXPECT_NEAR(d.x * d.x / 4.0f + d.y * d.y / 0.25f, 1.0f, 1e-3f);
        // Depth moves in step with x, at the ratio of the offsets, 1 to 2.
        EXPECT_NEAR(d.z, d.x / 2.0f, 1e-4f);
    }
    // One cycle takes `frequency` seconds: 200 fixed steps of 0.02 s.
    const float tick = ship->fTick;
    const glm::vec3 before = At();
    Seconds(4.0f);
    // The phase grows by one full turn in four seconds, and the ship is back where it was.
    EXPECT_NEAR(ship->fTick - tick, 2.0f * 3.14159265f, 1e-3f);
    EXPECT_LT(glm::length(At() - before), 1e-3f);
}

TEST_F(AirshipActiveTest, AFrequencyOfZeroHoversOnceASecond) {
    ship->frequency = 0.0f;
    ship->StartFloating();
    Seconds(3.1f);
    // The zero is replaced in the field itself, and the 2π below is one full turn for that
    // one-second cycle.
    EXPECT_FLOAT_EQ(ship->frequency, 1.0f);
    EXPECT_NEAR(ship->fAmplitude, 2.0f * 3.14159265f, 1e-4f);
}

TEST_F(AirshipActiveTest, TapsOpenTheOfferUntilADropStarts) {
    ship->StartFloating();
    ship->OnPointClick(ship->GetNode());  // still flying in
    EXPECT_EQ(shown, std::vector<std::string>{"Main_AdAirship"});
    ui->CloseOrReturnUI("Main_AdAirship");  // the player takes the offer: it closes, the drop starts
    MessageCenter::SendMessage(MessageType::Main_Airship_Start);
    EXPECT_EQ(ship->State(), AirshipActive::EM_State::Dropping);
    ship->OnPointClick(ship->GetNode());
    EXPECT_EQ(shown.size(), 1u);
    // The fly-in ends during the drop: hovering, but no flashing.
    Seconds(3.1f);
    // Floating and dropping are tracked apart: the hover begins on time although the state remains
    // Dropping.
    EXPECT_TRUE(ship->bFloating);
    EXPECT_FALSE(hull->flash);
    ship->EndFloating();  // the stay time ran out meanwhile
    EXPECT_EQ(ship->State(), AirshipActive::EM_State::Dropping);
    // While a drop runs, EndFloating leaves the ship in place; this call is what hides it.
    ship->EndActive();
    EXPECT_EQ(ship->State(), AirshipActive::EM_State::Hidden);
    EXPECT_FALSE(ship->bIsActiving());
}

TEST_F(AirshipActiveTest, LeavingStopsFlashingAndAPaidStartBringsAHiddenAirshipBack) {
    ship->StartFloating();
    Seconds(3.1f);
    ship->EndFloating();
    EXPECT_EQ(ship->State(), AirshipActive::EM_State::Hidden);
    EXPECT_FALSE(hull->flash);
    // The offer was paid after the stay time: the roles need the airship to drop from.
    MessageCenter::SendMessage(MessageType::Main_Airship_Start);
    EXPECT_EQ(ship->State(), AirshipActive::EM_State::Dropping);
    Seconds(3.1f);
    // The ship has flown in again and hovers. The tolerance covers the vertical half-extent of 0.5
    // with a little to spare.
    EXPECT_NEAR(At().y, 6.0f, 0.6f);
    EXPECT_FALSE(hull->flash);
}

TEST_F(AirshipActiveTest, ASecondAppearanceFliesInWithoutTheOldHoverFightingIt) {
    ship->StartFloating();
    Seconds(3.1f);
    ship->EndFloating();
    // No frame passes between leaving and returning, so the hover flag must be cleared at once and
    // not by a later update.
    ship->StartFloating();
    EXPECT_FALSE(ship->bFloating);
    Seconds(0.5f);
    // A hover still running would swing x by up to 2 and show up here.
    EXPECT_FLOAT_EQ(At().x, 0.0f) << "only the height moves during a fly-in";
}

}  // namespace
}  // namespace game::test
