/*
 * Runs the timed-destroy, rotation and particle components in live scenes and checks what remains
 * after simulated time. Each test builds an AvTestScene, which registers the components and makes
 * its scene current, then steps it and reads handles, rotations or particle counts. Emitters are
 * configured before their node joins the scene, so their first frame already sees the final
 * settings. Time scale and the particle switch are shared by the whole process: the scene resets
 * time at both ends, but a test that turns the switch off must turn it back on.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "game/av/AutoRotate.h"
#include "game/av/DestoryThinTimed.h"
#include "game/av/ParticleEmitter.h"
#include "tests/game/av/AvTestScene.h"

namespace game {
namespace {

using engine::Node;
using engine::Weak;

TEST(DestoryThinTimedTest, DestroysItsObjectAfterItsLifetimeInGameTime) {
    test::AvTestScene s;
    Node* effect = s.scene.CreateNode("Effect");
    s.scene.CreateNode("Spark", effect);
    effect->AddComponent<DestoryThinTimed>()->m_fDestoryTime = 0.5f;
    // The raw pointer dangles once the effect is destroyed; the weak handle turns false instead.
    Weak<Node> handle(effect);
    s.Run(0.4f, 0.1f);
    EXPECT_TRUE(handle);

    engine::Time::SetTimeScale(0.0f);  // a paused battle holds the effect
    s.Run(5.0f, 0.1f);
    EXPECT_TRUE(handle);
    engine::Time::SetTimeScale(1.0f);

    // Only scaled time counts: 0.4 s before the pause, none during it, and 0.2 s now make 0.6 s,
    // past the 0.5 s lifetime.
    s.Run(0.2f, 0.1f);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(s.scene.Roots().empty()) << "the children go with it";
}

TEST(AutoRotateTest, TurnsAboutItsAxisInItsSpace) {
    struct Case {
        AutoRotate::EM_RotateDir dir;
        AutoRotate::RotateSpace space;
        glm::vec3 axis;  // expected world axis of the turn, with the parent turned 90 degrees about z
    };
    // The parent's quarter turn about z carries its local y axis (0, 1, 0) to (-1, 0, 0) in the
    // world, which is why Self and World differ for Y. The z axis is left where it was.
    const Case cases[] = {
        {AutoRotate::EM_RotateDir::Y, AutoRotate::RotateSpace::World, {0, 1, 0}},
        {AutoRotate::EM_RotateDir::Y, AutoRotate::RotateSpace::Self, {-1, 0, 0}},
        {AutoRotate::EM_RotateDir::Z, AutoRotate::RotateSpace::Self, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        test::AvTestScene s;
        Node* parent = s.scene.CreateNode("Parent");
        parent->SetLocalEulerAngles({0, 0, 90});
        Node* node = s.scene.CreateNode("Halo", parent);
        auto* rotate = node->AddComponent<AutoRotate>();
        rotate->em_Rotate = c.dir;
        rotate->space = c.space;
        rotate->fRotateSpeed = 90.0f;
        const glm::quat before = node->Rotation();
        s.Run(1.0f, 0.05f);
        // Multiplying on the left turns about a world axis: 90 degrees a second for 1 s is a
        // quarter turn.
        const glm::quat expected = glm::angleAxis(glm::radians(90.0f), c.axis) * before;
        // A quaternion and its negative are the same rotation, hence the absolute value. 0.9999
        // allows about 1.6 degrees of error.
        EXPECT_GT(std::abs(glm::dot(node->Rotation(), expected)), 0.9999f);
        rotate->bIsRotate = false;
        const glm::quat held = node->Rotation();
        s.Run(0.5f, 0.05f);
        EXPECT_GT(std::abs(glm::dot(node->Rotation(), held)), 0.99999f);
    }
}

// An emitter set up before it enters the scene, as a template builds it.
template <class Setup>
ParticleEmitter* AddEmitter(engine::Scene& scene, const char* name, Setup setup) {
    auto node = std::make_unique<Node>(name);
    auto* e = node->AddComponent<ParticleEmitter>();
    setup(*e);
    // Ownership passes to the scene, and `e` stays usable for as long as the scene keeps the node.
    scene.AddRoot(std::move(node));
    return e;
}

TEST(ParticleEmitterTest, BurstLivesItsLifeAndRateKeepsEmitting) {
    test::AvTestScene s;
    auto* b = AddEmitter(s.scene, "Burst", [](ParticleEmitter& e) {
        e.burst = 12;
        e.life = {0.3f, 0.5f};
    });
    auto* t = AddEmitter(s.scene, "Trail", [](ParticleEmitter& e) {
        e.rate = 20.0f;
        e.life = {0.2f, 0.2f};
    });
    s.Step(0.02f);
    EXPECT_EQ(b->AliveCount(), 12);
    // The longest life is 0.5 s, so by 0.62 s the whole burst is gone.
    s.Run(0.6f);
    EXPECT_EQ(b->AliveCount(), 0);
    // 20 a second living 0.2 s each settle at 4 alive; one either way allows for frame steps.
    EXPECT_GE(t->AliveCount(), 3);
    EXPECT_LE(t->AliveCount(), 5);
}

TEST(ParticleEmitterTest, WorldSpaceParticlesStayBehindAMovingEmitter) {
    test::AvTestScene s;
    auto* e = AddEmitter(s.scene, "Role", [](ParticleEmitter& e) {
        e.burst = 1;
        e.speed = {0.0f, 0.0f};
        e.life = {1.0f, 1.0f};
        e.worldSpace = true;
    });
    Node* role = e->GetNode();
    s.Step(0.02f);
    // With no speed of its own, the particle could only move by being dragged along with its
    // emitter.
    role->SetLocalPosition({5, 0, 0});
    s.Step(0.02f);
    Node* particle = role->FindDeep("Particle");
    ASSERT_TRUE(particle);
    EXPECT_NEAR(particle->Position().x, 0.0f, 1e-4f);
}

TEST(ParticleEmitterTest, SwitchedOffMakesNoParticles) {
    ParticleEmitter::SetSimulationEnabled(false);
    test::AvTestScene s;
    auto* e = AddEmitter(s.scene, "Burst", [](ParticleEmitter& e) { e.burst = 8; });
    s.Run(0.1f);
    Node* burst = e->GetNode();
    // The switch is static, so it goes back on before the check, for the tests that follow.
    ParticleEmitter::SetSimulationEnabled(true);
    EXPECT_EQ(burst->ChildCount(), 0u);
}

}  // namespace
}  // namespace game
