/*
 * Checks sphere overlaps and raycasts against box colliders placed in a test world. Box() makes a
 * node with a collider, and the Physics queries then find it by shape, layer mask and enabled
 * state, with no frame run in between. Tables of cases cover the edges, such as touching faces,
 * ties and rays that start inside a box. Result order is checked as well, because callers can rely
 * on it.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::BoxCollider;
using engine::LayerMask;
using engine::Layers;
using engine::Physics;

class PhysicsQueries : public ::testing::Test {
protected:
    // A unit-sized box (unless sized) at `pos` on `layer`.
    BoxCollider* Box(const std::string& name, glm::vec3 pos, int layer = Layers::Enemy,
                     glm::vec3 size = glm::vec3(1.0f)) {
        engine::Node* n = world.scene().CreateNode(name);
        n->SetLayer(layer);
        n->SetPosition(pos);
        auto* c = n->AddComponent<BoxCollider>();
        c->size = size;
        return c;
    }
    // Keeps the order of the results, so comparing names also compares order.
    static std::vector<std::string> Names(const std::vector<BoxCollider*>& found) {
        std::vector<std::string> out;
        for (auto* c : found) out.push_back(c->GetNode()->Name());
        return out;
    }
    testing_support::TestWorld world;
};

TEST_F(PhysicsQueries, NamedMasks) {
    EXPECT_EQ(LayerMask::GetMask("Partner"), 1u << Layers::Partner);
    EXPECT_EQ(LayerMask::GetMask({"Partner", "Enemy"}), (1u << Layers::Partner) | (1u << Layers::Enemy));
    // An unknown name gives an empty mask, which matches no layer, rather than an error.
    EXPECT_EQ(LayerMask::GetMask("NoSuchLayer"), 0u);
}

TEST_F(PhysicsQueries, SphereOverlapCases) {
    const uint32_t enemy = LayerMask::GetMask("Enemy");
    struct Case {
        const char* what;
        glm::vec3 boxAt;
        int layer;
        bool enabled;
        bool active;
        float radius;
        bool found;
    };
    // Boxes are 1 wide, so one at 3.5 has its near face at 3.0, and a radius of 3.0 just touches
    // it: touching counts as overlap. At 3.6 the face is at 3.1, out of reach.
    const Case cases[] = {
        {"centre inside the box", {0, 0, 0}, Layers::Enemy, true, true, 0.1f, true},
        {"box inside the sphere", {1, 0, 0}, Layers::Enemy, true, true, 5.0f, true},
        {"touching a face", {3.5f, 0, 0}, Layers::Enemy, true, true, 3.0f, true},
        {"just outside a face", {3.6f, 0, 0}, Layers::Enemy, true, true, 3.0f, false},
        // The corner (0.5, 0.5) of a box at (2.5, 2.5) is 2.83 from the origin.
        {"corner beyond the radius", {2.5f, 0, 2.5f}, Layers::Enemy, true, true, 2.5f, false},
        {"corner within the radius", {2.5f, 0, 2.5f}, Layers::Enemy, true, true, 2.9f, true},
        {"wrong layer", {1, 0, 0}, Layers::Partner, true, true, 5.0f, false},
        {"collider disabled", {1, 0, 0}, Layers::Enemy, false, true, 5.0f, false},
        {"node inactive", {1, 0, 0}, Layers::Enemy, true, false, 5.0f, false},
    };
    for (const Case& c : cases) {
        BoxCollider* box = Box(c.what, c.boxAt, c.layer);
        // Switched off after the collider was made, so the query must respect the present state
        // and not the one at creation.
        box->SetEnabled(c.enabled);
        box->GetNode()->SetActive(c.active);
        auto found = Physics::OverlapSphere(glm::vec3(0.0f), c.radius, enemy);
        EXPECT_EQ(found.size(), c.found ? 1u : 0u) << c.what;
        // Removed before the next case, so each query has one box to find. The count after the
        // loop shows that destroying a node takes its collider out of Physics too.
        world.scene().DestroyImmediate(box->GetNode());
    }
    EXPECT_EQ(Physics::ColliderCount(), 0u);
}

TEST_F(PhysicsQueries, OverlapHonoursTheBoxCentreRotationAndScale) {
    // A long thin box turned 90 degrees about y reaches along x, not z.
    BoxCollider* rod = Box("rod", {0, 0, 0}, Layers::Enemy, {0.2f, 0.2f, 10.0f});
    rod->GetNode()->SetLocalEulerAngles({0, 90, 0});
    const uint32_t enemy = LayerMask::GetMask("Enemy");
    // The rod reaches 5 to each side of its centre, so after the turn x = 4.5 lies inside it,
    // while z = 4.5 is far from its 0.1 half-width. Ignoring the rotation would swap the two
    // results.
    EXPECT_EQ(Physics::OverlapSphere({4.5f, 0, 0}, 0.2f, enemy).size(), 1u);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 4.5f}, 0.2f, enemy).size(), 0u);
    // The centre is local: raised by 0.5 and doubled by the node's scale it sits at y = 1.
    BoxCollider* raised = Box("raised", {20, 0, 0});
    raised->center = {0, 0.5f, 0};
    raised->GetNode()->SetLocalScale(glm::vec3(2.0f));
    // Scale doubles the half-height to 1 as well, so the box spans y = 0 to 2. A tiny sphere at 2
    // meets its top, and one at -0.5 with radius 0.4 stops at -0.1, short of the bottom. With the
    // centre ignored the box would span -1 to 1 and both answers would flip.
    EXPECT_EQ(Names(Physics::OverlapSphere({20, 2.0f, 0}, 0.05f, enemy)), std::vector<std::string>{"raised"});
    EXPECT_TRUE(Physics::OverlapSphere({20, -0.5f, 0}, 0.4f, enemy).empty());
}

TEST_F(PhysicsQueries, ResultsComeInCreationOrder) {
    Box("c", {2, 0, 0});
    Box("a", {-1, 0, 0});
    Box("p", {0, 0, 1}, Layers::Partner);
    Box("b", {0, 0, -3});
    // Reordering the scene's nodes changes nothing: the order is the order the colliders were made.
    world.scene().Roots().back()->SetAsFirstSibling();
    // Neither distance nor name explains this order: a is nearer than c and was made after it.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 10.0f, LayerMask::GetMask("Enemy"))),
              (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 10.0f, LayerMask::GetMask({"Enemy", "Partner"}))),
              (std::vector<std::string>{"c", "a", "p", "b"}));
}

TEST_F(PhysicsQueries, RaycastCases) {
    Box("near", {0, 0, 5});
    Box("far", {0, 0, 10});
    Box("side", {3, 0, 5}, Layers::Partner);
    Box("twin", {0, 0, 5});  // same place as "near", made later
    const uint32_t all = Layers::Everything;
    struct Case {
        const char* what;
        glm::vec3 origin, direction;
        float maxDistance;
        uint32_t mask;
        const char* hit;  // null: no hit
        float distance;
    };
    // The near face of the box at z = 5 is at 4.5. Distances are in world units whatever the
    // direction's length: with (0, 0, 7) the answer is still 4.5, not 4.5 / 7. A ray starting at z
    // = 5 is inside both near and twin, skips them and meets far at 9.5, again 4.5 away.
    const Case cases[] = {
        {"nearest of a row, first made wins a tie", {0, 0, 0}, {0, 0, 1}, 100, all, "near", 4.5f},
        {"direction need not be unit", {0, 0, 0}, {0, 0, 7}, 100, all, "near", 4.5f},
        {"beyond the reach", {0, 0, 0}, {0, 0, 1}, 4.0f, all, nullptr, 0},
        {"pointing away", {0, 0, 0}, {0, 0, -1}, 100, all, nullptr, 0},
        {"mask skips the partner", {3, 0, 0}, {0, 0, 1}, 100, LayerMask::GetMask("Enemy"), nullptr, 0},
        {"mask keeps the partner", {3, 0, 0}, {0, 0, 1}, 100, LayerMask::GetMask("Partner"), "side", 4.5f},
        {"starting inside sees the next box", {0, 0, 5}, {0, 0, 1}, 100, all, "far", 4.5f},
        {"from above, through the top face", {0, 20, 10}, {0, -1, 0}, 100, all, "far", 19.5f},
    };
    for (const Case& c : cases) {
        engine::RaycastHit hit;
        bool found = Physics::Raycast({c.origin, c.direction}, hit, c.maxDistance, c.mask);
        ASSERT_EQ(found, c.hit != nullptr) << c.what;
        // On a miss the table has no name to compare, and hit is not read.
        if (!found) continue;
        EXPECT_EQ(hit.collider->GetNode()->Name(), c.hit) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
    }
    engine::RaycastHit top;
    ASSERT_TRUE(Physics::Raycast({{0, 20, 10}, {0, -1, 0}}, top, 100, all));
    // The ray comes down on the box at z = 10, whose top face is at y = 0.5; the normal points out
    // of the box, back toward the ray's origin.
    EXPECT_NEAR(top.point.y, 0.5f, 1e-4f);
    EXPECT_NEAR(top.normal.y, 1.0f, 1e-4f);
}

TEST_F(PhysicsQueries, RaycastHitsATurnedBox) {
    BoxCollider* plank = Box("plank", {0, 0, 0}, Layers::Default, {4.0f, 0.2f, 0.2f});
    plank->GetNode()->SetLocalEulerAngles({0, 90, 0});  // now long along z
    engine::RaycastHit hit;
    // Half the plank's length is 2, so after the turn it lies under z = 1.8, while at x = 1.8 it
    // is just 0.1 wide on that side and the ray passes by.
    EXPECT_TRUE(Physics::Raycast({{0, 5, 1.8f}, {0, -1, 0}}, hit, 100, Layers::Everything));
    EXPECT_FALSE(Physics::Raycast({{1.8f, 5, 0}, {0, -1, 0}}, hit, 100, Layers::Everything));
}

}  // namespace
