#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/NavWorld.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::NavMeshAgent;
using engine::NavMeshObstacle;
using engine::NavWorld;

// A straight road like a battle route: `segments` stretches 100 long and 14 wide along +z,
// centred on z = 0, 100, 200, ...
std::vector<engine::NavPolygon> Road(int segments) {
    std::vector<engine::NavPolygon> road;
    for (int i = 0; i < segments; ++i) {
        float z = 100.0f * i;
        road.push_back(
            {{{-7, 0, z - 50}, {7, 0, z - 50}, {7, 0, z + 50}, {-7, 0, z + 50}}, "segment " + std::to_string(i)});
    }
    return road;
}

class Navigation : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(NavWorld::Instance().Build(Road(3), &error)) << error;
    }
    NavMeshAgent* Agent(const char* name, glm::vec3 at, float stopping = 0.0f) {
        engine::Node* n = world.scene().CreateNode(name);
        n->SetPosition(at);
        auto* a = n->AddComponent<NavMeshAgent>();
        a->speed = 7.0f;
        a->acceleration = 100.0f;
        a->radius = 1.0f;
        a->stoppingDistance = stopping;
        return a;
    }
    // Runs frames until `done` or the time is up; returns the seconds it took.
    template <class Done>
    float RunUntil(Done done, float seconds = 20.0f) {
        float t = 0.0f;
        while (t < seconds && !done()) {
            world.Frame(1.0f / 60.0f);
            t += 1.0f / 60.0f;
        }
        return t;
    }
    testing_support::TestWorld world;
};

float Flat(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

TEST(NavBuild, RejectsBadSurfaces) {
    struct Case {
        const char* what;
        std::vector<glm::vec3> points;
        const char* error;  // a part of the message; null: builds
    };
    const Case cases[] = {
        {"a quad wound either way", {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}}, nullptr},
        {"two corners", {{0, 0, 0}, {1, 0, 0}}, "3 to 6 corners"},
        {"seven corners", {{0, 0, 0}, {1, 0, 0}, {2, 0, 1}, {2, 0, 2}, {1, 0, 3}, {0, 0, 3}, {-1, 0, 1}}, "3 to 6"},
        {"a dart", {{0, 0, 0}, {10, 0, 0}, {2, 0, 2}, {0, 0, 10}}, "not convex"},
        {"a line", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, "no area"},
    };
    for (const Case& c : cases) {
        std::string error;
        bool built = NavWorld::Instance().Build({{c.points, "surface"}}, &error);
        EXPECT_EQ(built, c.error == nullptr) << c.what;
        if (c.error) {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
            EXPECT_NE(error.find("surface"), std::string::npos) << c.what;
            EXPECT_FALSE(NavWorld::Instance().HasMesh());
        }
    }
    NavWorld::Instance().Clear();
}

TEST_F(Navigation, NearestWalkablePoints) {
    NavWorld& nav = NavWorld::Instance();
    struct Case {
        glm::vec3 asked, nearest;
        bool walkable;
    };
    const Case cases[] = {
        {{0, 0, -15}, {0, 0, -15}, true},     // the squad's entry
        {{0, 0, -20}, {0, 0, -20}, true},     // the retreat point
        {{3, 0, 149}, {3, 0, 149}, true},     // across the joint of two segments
        {{20, 0, 10}, {7, 0, 10}, false},     // beside the road
        {{0, 0, 400}, {0, 0, 250}, false},    // beyond its end
        {{-9, 3, -80}, {-7, 0, -50}, false},  // behind its start, off to the side
    };
    for (const Case& c : cases) {
        glm::vec3 p;
        ASSERT_TRUE(nav.NearestPoint(c.asked, p));
        EXPECT_NEAR(glm::distance(p, c.nearest), 0.0f, 0.06f) << c.asked.x << "," << c.asked.z;
        EXPECT_EQ(nav.IsWalkable(c.asked), c.walkable) << c.asked.x << "," << c.asked.z;
    }
}

TEST_F(Navigation, EnablingSnapsOntoTheMesh) {
    NavMeshAgent* a = Agent("a", {12, 3, 30});
    a->baseOffset = -0.06f;
    a->SetEnabled(false);
    a->SetEnabled(true);
    EXPECT_TRUE(a->IsOnNavMesh());
    glm::vec3 at = a->GetNode()->Position();
    EXPECT_NEAR(at.x, 7.0f, 0.06f);
    EXPECT_NEAR(at.y, -0.06f, 0.06f);
    EXPECT_NEAR(at.z, 30.0f, 0.06f);
}

TEST_F(Navigation, AgentsReachTheirDestinationsAndStopAtTheirStoppingDistance) {
    struct Case {
        glm::vec3 from, to;
        float stopping;
        glm::vec3 expectNear;  // where it ends
        float within;
    };
    const Case cases[] = {
        {{0, 0, -15}, {0, 0, 20}, 0.0f, {0, 0, 20}, 0.3f},
        {{-5, 0, 0}, {5, 0, 180}, 0.0f, {5, 0, 180}, 0.3f},  // across two joints
        {{0, 0, 0}, {0, 0, 30}, 4.0f, {0, 0, 26}, 0.3f},     // stops 4 short
        // Off the road: the nearest point, as near as its body lets it come to the edge.
        {{0, 0, 0}, {30, 0, 30}, 0.0f, {7, 0, 30}, 1.0f},
        {{0, 0, 240}, {0, 0, 300}, 0.0f, {0, 0, 250}, 1.0f},  // beyond the end
    };
    for (const Case& c : cases) {
        NavMeshAgent* a = Agent("walker", c.from, c.stopping);
        ASSERT_TRUE(a->SetDestination(c.to));
        float t = RunUntil(
            [&] {
                return a->HasDestination() && glm::length(a->Velocity()) < 1e-3f &&
                       a->RemainingDistance() <= std::max(c.stopping, c.within) + 1e-3f;
            },
            40.0f);
        glm::vec3 end = a->GetNode()->Position();
        EXPECT_LT(t, 39.0f) << "never arrived, stands at " << end.x << "," << end.z;
        EXPECT_LT(Flat(end, c.expectNear), c.within) << end.x << "," << end.z;
        // Standing means standing: more frames move it no further.
        world.Frames(30);
        EXPECT_LT(Flat(a->GetNode()->Position(), end), 0.05f);
        world.scene().DestroyImmediate(a->GetNode());
    }
}

TEST_F(Navigation, WalkersTurnTowardWhereTheyGo) {
    NavMeshAgent* a = Agent("a", {0, 0, 0});
    a->angularSpeed = 300.0f;
    a->SetDestination({0, 0, -40});  // behind it: it must turn round
    world.Frames(60);
    EXPECT_LT(a->GetNode()->Forward().z, -0.9f);
}

TEST_F(Navigation, AgentsAvoidOneAnotherAndStandingObstacles) {
    // Two walkers head-on along the same line, and a standing obstacle in the way of a third.
    NavMeshAgent* north = Agent("north", {0, 0, 0});
    NavMeshAgent* south = Agent("south", {0, 0, 40});
    engine::Node* post = world.scene().CreateNode("post");
    post->SetPosition({3, 0, 20});
    auto* obstacle = post->AddComponent<NavMeshObstacle>();
    obstacle->radius = 1.0f;
    NavMeshAgent* third = Agent("third", {3, 0, 5});
    north->SetDestination({0, 0, 40});
    south->SetDestination({0, 0, 0});
    third->SetDestination({3, 0, 35});
    float closestPair = 1e9f, closestToPost = 1e9f;
    bool onRoad = true;
    for (int i = 0; i < 600; ++i) {
        world.Frame(1.0f / 60.0f);
        closestPair = std::min(closestPair, Flat(north->GetNode()->Position(), south->GetNode()->Position()));
        closestToPost = std::min(closestToPost, Flat(third->GetNode()->Position(), post->Position()));
        for (NavMeshAgent* a : {north, south, third})
            onRoad = onRoad && NavWorld::Instance().IsWalkable(a->GetNode()->Position(), 0.05f);
    }
    EXPECT_GT(closestPair, 1.5f);
    EXPECT_GT(closestToPost, 1.5f);
    EXPECT_TRUE(onRoad);
    EXPECT_LT(Flat(north->GetNode()->Position(), {0, 0, 40}), 1.0f);
    EXPECT_LT(Flat(south->GetNode()->Position(), {0, 0, 0}), 1.0f);
    EXPECT_LT(Flat(third->GetNode()->Position(), {3, 0, 35}), 1.0f);
    // The obstacle stood its ground.
    EXPECT_LT(Flat(post->Position(), {3, 0, 20}), 1e-3f);
}

TEST_F(Navigation, AnAgentIsNotBlockedByItsOwnObstacle) {
    NavMeshAgent* a = Agent("a", {0, 0, 0});
    auto* own = a->GetNode()->AddComponent<NavMeshObstacle>();
    own->radius = 1.0f;
    a->SetDestination({0, 0, 10});
    world.Frames(180);
    EXPECT_LT(Flat(a->GetNode()->Position(), {0, 0, 10}), 0.3f);
    EXPECT_EQ(NavWorld::Instance().CrowdCount(), 1);
    // Standing (agent off, obstacle on) it takes its place in the crowd as an obstacle.
    a->SetEnabled(false);
    world.Frame();
    EXPECT_TRUE(own->IsOnNavMesh());
}

TEST_F(Navigation, NoAgentLeavesTheRoadInACrowdedPush) {
    // Twenty walkers pressed against the road's edge toward a point off the road.
    std::vector<NavMeshAgent*> all;
    for (int i = 0; i < 20; ++i) all.push_back(Agent("w", {-6.0f + (i % 5) * 3.0f, 0, 10.0f + (i / 5) * 3.0f}));
    for (NavMeshAgent* a : all) a->SetDestination({40, 0, 20});
    for (int f = 0; f < 300; ++f) {
        world.Frame(1.0f / 60.0f);
        for (NavMeshAgent* a : all) ASSERT_TRUE(NavWorld::Instance().IsWalkable(a->GetNode()->Position(), 0.05f)) << f;
    }
}

}  // namespace
