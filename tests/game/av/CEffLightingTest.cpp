// The beam: it stops at the first collider of its layers and puts its impact there, reaches its
// full length otherwise, crackles along the number of points its length asks for, and steps
// through its colours while active.
#include "game/av/CEffLighting.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshPart.h"
#include "engine/scene/Layers.h"
#include "game/core/GameMgr.h"
#include "game/core/Singleton.h"
#include "tests/game/av/AvTestScene.h"

namespace game {
namespace {

class CEffLightingTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        s.scene.CreateNode("GameMgr")->AddComponent<GameMgr>();  // steps the alarms, as in the game
    }
    void TearDown() override { SingletonRegistry::ResetAll(); }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) s.Step(0.02f);
    }
    CEffLighting* Beam(bool oscillate) {
        engine::Node* node = s.scene.CreateNode("Beam");
        node->SetActive(false);  // set up first, as a template would be
        s.scene.CreateNode("Impact", node);
        auto* beam = node->AddComponent<CEffLighting>();
        beam->layerMask = engine::Layers::Mask(engine::Layers::Enemy);
        beam->MaxBeamLength = 30.0f;
        beam->BeamFrames = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
        beam->FrameStep = 0.1f;
        beam->Oscillate = oscillate;
        beam->Points = 2;
        beam->OscillateTime = 0.05f;
        beam->rayImpact = "Impact";
        node->SetActive(true);
        return beam;
    }
    test::AvTestScene s;
};

TEST_F(CEffLightingTest, StopsAtTheFirstColliderOfItsLayersOrReachesItsLength) {
    CEffLighting* beam = Beam(false);
    Run(0.02f);
    EXPECT_FLOAT_EQ(beam->BeamLength(), 30.0f);
    EXPECT_NEAR(beam->GetNode()->Find("Impact")->Position().z, 30.0f, 1e-3f);

    engine::Node* wall = s.scene.CreateNode("Wall");
    wall->SetLayer(engine::Layers::Enemy);
    wall->SetLocalPosition({0, 0, 12});
    wall->AddComponent<engine::BoxCollider>()->size = {4, 4, 2};
    Run(0.02f);
    EXPECT_NEAR(beam->BeamLength(), 11.0f, 1e-3f);
    EXPECT_NEAR(beam->GetNode()->Find("Impact")->Position().z, 10.5f, 1e-3f);
    ASSERT_EQ(beam->LinePoints().size(), 2u);
    EXPECT_NEAR(beam->LinePoints()[1].z, 11.0f, 1e-3f);
}

TEST_F(CEffLightingTest, CracklesAlongAsManyPointsAsItsLengthAsksAndCyclesItsColours) {
    CEffLighting* beam = Beam(true);
    Run(0.24f);
    // 30 units at 2 points per 10: six points, the ends on the axis, the middle ones within reach.
    ASSERT_EQ(beam->LinePoints().size(), 6u);
    EXPECT_FLOAT_EQ(beam->LinePoints().front().z, 0.0f);
    EXPECT_NEAR(beam->LinePoints().back().z, 30.0f, 1e-3f);
    for (const glm::vec3& p : beam->LinePoints()) EXPECT_LE(std::abs(p.x), beam->Amplitude);
    EXPECT_EQ(beam->FrameIndex(), 2);
    EXPECT_EQ(beam->GetNode()->Find("Beam_0")->GetComponent<engine::MeshPart>()->color, beam->BeamFrames[2]);
    beam->GetNode()->SetActive(false);
    EXPECT_EQ(beam->FrameIndex(), 0);
    Run(0.04f);
    EXPECT_EQ(AlarmMgr().ActiveCount(), 0u);
}

}  // namespace
}  // namespace game
