/*
 * Checks three kinds of singleton access: a component found or created in the scene, one whose
 * host survives scene loads, and a plain object. Tests destroy the host node or the whole world
 * between calls to see that no stale instance is handed out.
 */
#include "game/core/Singleton.h"

#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

namespace game {

// The probe types stand outside the unnamed namespace, in line with the "game::" names expected of
// their hosts.
class ProbeMgr : public Singleton2<ProbeMgr> {};
class KeptMgr : public SingletonDontDestroy<KeptMgr> {};

namespace {

TEST(Singleton2, CreatesANamedHostAndReturnsTheSameComponent) {
    testing_support::TestWorld world;
    ProbeMgr* a = ProbeMgr::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetNode()->Name(), "(singleton) game::ProbeMgr");
    EXPECT_EQ(ProbeMgr::Instance(), a);
}

TEST(Singleton2, FindsAnInactivePlacedManagerAndForgetsADestroyedOne) {
    testing_support::TestWorld world;
    engine::Node* placed = world.scene().CreateNode("placed");
    auto* comp = placed->AddComponent<ProbeMgr>();
    // An inactive node must still be found, or a second manager would be created beside the placed
    // one.
    placed->SetActive(false);
    EXPECT_EQ(ProbeMgr::Instance(), comp);
    world.scene().DestroyImmediate(placed);
    ProbeMgr* again = ProbeMgr::Instance();
    ASSERT_NE(again, nullptr);
    // Compares names, not addresses, since a new component could be given the memory just freed.
    EXPECT_NE(again->GetNode()->Name(), "placed");
}

TEST(SingletonDontDestroy, MakesAHostThatSurvivesSceneLoadsAndFindsAgainAfterItGoes) {
    testing_support::TestWorld world;
    KeptMgr* a = KeptMgr::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetNode()->Name(), "(singleton) game::KeptMgr");
    EXPECT_TRUE(a->GetNode()->DontDestroyOnLoad());
    EXPECT_EQ(KeptMgr::Instance(), a);
    world.scene().DestroyImmediate(a->GetNode());
    KeptMgr* b = KeptMgr::Instance();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->GetNode()->DontDestroyOnLoad());
}

struct Counter {
    int n = 0;
};

TEST(Singleton, IsCreatedOnceAndResetBetweenWorlds) {
    {
        testing_support::TestWorld world;
        Singleton<Counter>::Instance().n = 5;
        EXPECT_EQ(Singleton<Counter>::Instance().n, 5);
    }
    testing_support::TestWorld world;
    // The 5 stored during the first world is gone, so the object was built anew with its default
    // of 0.
    EXPECT_EQ(Singleton<Counter>::Instance().n, 0);
}

}  // namespace
}  // namespace game
