// The shipped role, hero and weapon models and the effects: they load, carry the nodes and
// components the game looks up, stand on the ground at about one unit tall, and the weapon bind
// follows the right hand through every clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "game/av/DestoryThinTimed.h"
#include "game/av/ParticleEmitter.h"
#include "tests/game/av/AvTestScene.h"

namespace game {
namespace {

using engine::Node;

// Starts inside out, so the first corner sets both ends. If nothing is added, hi minus lo stays
// hugely negative, and a model without visible parts fails the minimum height check.
struct Box {
    glm::vec3 lo{1e9f}, hi{-1e9f};
};

// The world box of every mesh part below `node`; each primitive fills its unit cube.
void Grow(const Node* node, Box& box) {
    // A switched-off node hides its whole branch, so hidden parts such as a weapon's trail do not
    // enlarge the box.
    if (!node->ActiveInHierarchy()) return;
    if (node->GetComponent<engine::MeshPart>()) {
        const glm::mat4 m = node->WorldMatrix();
        // The three low bits of i choose the side on each axis: i = 5 (binary 101) gives (0.5,
        // -0.5, 0.5). All eight corners are needed because, once rotated, any of them can be the
        // outermost.
        for (int i = 0; i < 8; ++i) {
            glm::vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
            glm::vec3 p(m * glm::vec4(corner, 1.0f));
            box.lo = glm::min(box.lo, p);
            box.hi = glm::max(box.hi, p);
        }
    }
    for (size_t i = 0; i < node->ChildCount(); ++i) Grow(node->Child(i), box);
}

// Lets a template that refers to others find them by path. Checking and instantiating use the same
// lookup, so a reference that passes the check is resolved the same way when the model is built.
engine::TemplateResolver Resolver() {
    return [](const std::string& path) { return engine::Resources::LoadTemplate(path); };
}

// Loads a template, expecting it to check clean, and instantiates it.
Node* Spawn(test::AvTestScene& s, const std::string& path) {
    auto t = engine::Resources::LoadTemplate(path);
    EXPECT_TRUE(t) << path;
    if (!t) return nullptr;
    // Each problem is reported as a failure of its own but does not stop the build, so one run
    // shows them all. Only a template that fails to load gives null, which callers have to test
    // for.
    for (const std::string& problem : t->Check(Resolver())) ADD_FAILURE() << problem;
    return t->Instantiate(s.scene, nullptr, Resolver());
}

TEST(ModelContentTest, EveryRoleAndTheHeroStandsOnTheSharedRig) {
    std::vector<std::string> models{"Model/Hero/zhanshi1"};
    for (int level = 1; level <= 68; ++level) models.push_back("Model/Role/Role_" + std::to_string(level));
    int warnings = 0;
    // Any line not at Info level becomes a failure carrying its own text, so a model that loads
    // but complains does not pass. The comma keeps the report and the count under the one
    // condition.
    int hook = engine::Log::AddHook([&](engine::LogLevel level, const std::string& line) {
        if (level != engine::LogLevel::Info) ADD_FAILURE() << line, ++warnings;
    });
    for (const std::string& path : models) {
        // A fresh scene for each model keeps the nodes and the clock of one from affecting the
        // next.
        test::AvTestScene s;
        Node* model = Spawn(s, path);
        ASSERT_TRUE(model) << path;
        // The measurements below are of the idle pose, so a frame has to run before the box is
        // taken.
        s.Step(0.02f);
        EXPECT_TRUE(model->Find("Bip001/Attack")) << path;
        Node* hit = model->FindDeep("Hit");
        ASSERT_TRUE(hit) << path;
        auto* animator = model->GetComponent<engine::Animator>();
        ASSERT_TRUE(animator) << path;
        EXPECT_TRUE(animator->IsName("idle")) << path;

        Box box;
        Grow(model, box);
        EXPECT_NEAR(box.lo.y, 0.0f, 0.03f) << path << ": feet on the ground";
        EXPECT_GE(box.hi.y - box.lo.y, 0.95f) << path;
        EXPECT_LE(box.hi.y - box.lo.y, 1.35f) << path;
        // Width and depth share one limit, since a pose may reach out along either axis.
        EXPECT_LE(std::max(box.hi.x - box.lo.x, box.hi.z - box.lo.z), 1.6f) << path;
        EXPECT_GT(hit->Position().y, 0.45f) << path << ": Hit at chest height";
        EXPECT_LT(hit->Position().y, 0.65f) << path;
    }
    engine::Log::RemoveHook(hook);
    EXPECT_EQ(warnings, 0);
}

TEST(ModelContentTest, HigherLevelsAreBuiltGrander) {
    auto parts = [](const std::string& path) {
        test::AvTestScene s;
        Node* model = Spawn(s, path);
        std::vector<engine::MeshPart*> all;
        if (model) model->GetComponentsInChildren(all, true);
        // Only the count leaves the lambda: the part pointers die with the local scene. A model
        // that failed to load counts as 0.
        return all.size();
    };
    EXPECT_LT(parts("Model/Role/Role_1"), parts("Model/Role/Role_20"));
    EXPECT_LT(parts("Model/Role/Role_20"), parts("Model/Role/Role_40"));
    EXPECT_LT(parts("Model/Role/Role_40"), parts("Model/Role/Role_68"));
}

TEST(ModelContentTest, TheWeaponBindFollowsTheRightHandThroughEveryClip) {
    test::AvTestScene s;
    Node* hero = Spawn(s, "Model/Hero/zhanshi1");
    ASSERT_TRUE(hero);
    // A step of no length runs the scene's updates without moving the clips on.
    s.Step(0.0f);
    auto* animator = hero->GetComponent<engine::Animator>();
    Node* bind = hero->Find("Bip001/Attack");
    Node* hand = hero->FindDeep("HandR");
    ASSERT_TRUE(bind && hand);
    // A held item's +y leaves the fist at right angles to the arm.
    const glm::quat grip = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    for (const char* state : {"idle", "run", "attack", "die"}) {
        // A step of 1/16 is exact in binary, so the sum lands on 1.0 and the last pose is
        // included: 17 samples for each clip.
        for (float nt = 0.0f; nt <= 1.0f; nt += 0.0625f) {
            // Play sets the moment and the zero step then poses the nodes at it, so the sample is
            // not shifted by elapsed time.
            animator->Play(state, nt);
            s.Step(0.0f);
            const float distance = glm::length(bind->Position() - hand->Position());
            EXPECT_LT(distance, 0.015f) << state << " at " << nt;
            // Multiplying by the grip on the right applies it in the hand's own space, so it turns
            // with the hand. The limit of 0.998 allows a difference of about 7 degrees.
            const float alignment = std::abs(glm::dot(bind->Rotation(), hand->Rotation() * grip));
            EXPECT_GT(alignment, 0.998f) << state << " at " << nt;
        }
    }
}

TEST(ModelContentTest, TheHumanoidClipsCarryTheGamesEvents) {
    auto c = engine::AnimatorController::Load("Model/Anim/Humanoid");
    ASSERT_TRUE(c);
    // The lookup gives an index, with a negative one for an unknown name; the index is then used
    // directly on the lists below.
    for (const char* name : {"idle", "run", "attack", "die"}) EXPECT_GE(c->FindState(name), 0) << name;
    const auto& attack = c->Clips()[c->FindClip("attack")];
    ASSERT_EQ(attack.events.size(), 1u);
    EXPECT_EQ(attack.events[0].name, "ReceicedAndStart");
    EXPECT_LT(attack.events[0].time, attack.length) << "the hit lands before the swing ends";
    const auto& die = c->Clips()[c->FindClip("die")];
    ASSERT_EQ(die.events.size(), 1u);
    EXPECT_EQ(die.events[0].name, "Death");
    // Placed at the very end, the event fires once the fall has been played in full, unlike the
    // hit, which comes partway through its swing.
    EXPECT_FLOAT_EQ(die.events[0].time, die.length);
    EXPECT_TRUE(c->States()[c->FindState("die")].final);
}

TEST(ModelContentTest, WeaponsHangTheirTrailSwitchedOff) {
    for (int n = 1; n <= 12; ++n) {
        test::AvTestScene s;
        const std::string path = "Model/Weapon/Weapon_" + std::to_string(n);
        Node* weapon = Spawn(s, path);
        ASSERT_TRUE(weapon) << path;
        Node* trail = weapon->Find("Trail");
        ASSERT_TRUE(trail) << path;
        EXPECT_FALSE(trail->ActiveSelf()) << path;
        Box box;
        // The trail is inactive and so left out: the box measures the weapon alone. With no
        // parent, world +y is also the weapon's own +y.
        Grow(weapon, box);
        EXPECT_GT(box.hi.y, 0.4f) << path << ": the blade points along +y";
        EXPECT_LT(box.hi.y - box.lo.y, 1.4f) << path;
    }
}

TEST(ModelContentTest, EffectsPlayAndBurstsRemoveThemselves) {
    struct Case {
        const char* path;
        bool removesItself;
    };
    const Case cases[] = {
        {"Effect/Effect_Compose", true}, {"Effect/Effect_Common_Hit", true}, {"Effect/Trail_Green", false},
        {"Effect/Trail_Blue", false},    {"Effect/Trail_Purple", false},     {"Effect/Trail_Yellow", false},
    };
    for (const Case& c : cases) {
        test::AvTestScene s;
        Node* effect = Spawn(s, c.path);
        ASSERT_TRUE(effect) << c.path;
        engine::Weak<Node> handle(effect);
        s.Run(0.1f);
        std::vector<ParticleEmitter*> emitters;
        // Collected while every effect is still alive; the long run below destroys the bursts,
        // after which `effect` and these pointers may dangle.
        effect->GetComponentsInChildren(emitters);
        int alive = 0;
        for (auto* e : emitters) alive += e->AliveCount();
        EXPECT_GT(alive, 0) << c.path;
        EXPECT_EQ(effect->GetComponent<DestoryThinTimed>() != nullptr, c.removesItself) << c.path;
        // 3.1 s in total is the limit for a burst to have gone, while a trail must outlast it.
        s.Run(3.0f, 0.05f);
        EXPECT_EQ(!handle, c.removesItself) << c.path;
    }
}

}  // namespace
}  // namespace game
