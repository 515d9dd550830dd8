/*
 * Builds fight scenes from small area and level tables through SceneMgr and checks the map
 * segments and the navigation mesh that result. Each test selects a level in the player data
 * first, because SceneMgr reads the selection from there. The tests cover the number of segments,
 * whether a character can walk the whole road, and when a changed selection causes a rebuild.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/nav/NavComponents.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/game/battle/BattleTestWorld.h"

namespace game::test {
namespace {

class Route : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        engine::RegisterNavComponents();
        CTBLInfo& t = CTBLInfo::Instance();
        t.LoadTBLByContent(
            "areas\ntypes\nId\tAreaNum\tAreaName\tLandId\tLandItem\tSceneNum\tSceneRes\tSceneMusic\n"
            "1001\tOne\tMeadow\t1\tMapItem\t3\tScene/Map/Segment_1\tAudio/Sound_1002\n",
            [&t](CTBLLoader& l) { t.LoadAreaInfo(l); });
        // Level 100103 names area 9999, which the area table above lacks, so its row exists but
        // its scene cannot be built.
        t.LoadTBLByContent(
            "levels\ntypes\nId\tAreaId\tMonsterLevel\tAreaName\tAreaIcon\tSceneName\tSceneRes\tWaveNum\tMonsterNum\t"
            "MonsterGroup\tPersonNum\tNextScene\tStoneNum\tAdAccStone\tAdStone\n"
            "100101\t1001\t1\tMeadow\t1\t1-1\tScene/Map/Segment_1\t1\t2\t1,-3,24|1,3,27\t1\t100102\t1\t1\t1\n"
            "100102\t1001\t1\tMeadow\t1\t1-2\tScene/Map/Segment_1\t4\t4\t1,0,20;1,0,20;1,0,20;1,0,20\t1\t0\t1\t1\t1\n"
            "100103\t9999\t1\tNowhere\t1\t1-3\tScene/Map/Segment_1\t1\t1\t1,0,20\t1\t0\t1\t1\t1\n",
            [&t](CTBLLoader& l) { t.LoadSceneLevelInfo(l); });
        // The navigation world is shared by the whole process, so a mesh left by an earlier test
        // would spoil the HasMesh checks.
        engine::NavWorld::Instance().Clear();
    }
    // Lists the segments' z in child order, so a comparison checks their number, spacing and order
    // together. It needs SceneMgr's tranMap to be set.
    std::vector<float> SegmentZ() {
        std::vector<float> z;
        engine::Node* map = SceneMgr::Instance().tranMap.Get();
        for (size_t i = 0; i < map->ChildCount(); ++i) z.push_back(map->Child(i)->Position().z);
        return z;
    }
    void Select(int level) { PlayerData::Instance().Data().nCurSelectLevel = level; }
};

TEST_F(Route, SegmentsFollowTheWaveCount) {
    struct Case {
        int level;
        std::vector<float> z;
    };
    // One wave gives three segments and four waves give five. The two levels that cannot be built
    // come last, so they also show that the previous road, mesh and level info are gone.
    for (const Case& c :
         {Case{100101, {0, 100, 200}}, Case{100102, {0, 100, 200, 300, 400}}, Case{100103, {}}, Case{424242, {}}}) {
        Select(c.level);
        SceneMgr::Instance().OnSelectFightScene();
        EXPECT_EQ(SegmentZ(), c.z) << c.level;
        EXPECT_EQ(engine::NavWorld::Instance().HasMesh(), !c.z.empty()) << c.level;
        EXPECT_EQ(SceneMgr::Instance().LevelInfo() != nullptr, !c.z.empty()) << c.level;
    }
}

TEST_F(Route, TheRouteIsOneWalkableRoadFromTheEntryPastTheLastEnemy) {
    Select(100102);
    SceneMgr::Instance().InitFightScene();
    engine::NavWorld& nav = engine::NavWorld::Instance();
    // Segments stand 100 apart, so 49.9 and 50.1 lie on either side of the first joint. The last
    // one, at 400, ends at 450: 449 is on the road and 451 is beyond it.
    for (float z : {-20.0f, -15.0f, 0.0f, 49.9f, 50.1f, 150.0f, 449.0f}) EXPECT_TRUE(nav.IsWalkable({0, 0, z})) << z;
    EXPECT_FALSE(nav.IsWalkable({0, 0, 451}));
    EXPECT_FALSE(nav.IsWalkable({9, 0, 10}));
    // A walker crosses every joint to the far end.
    Charactor* hero = Roster().CreateHero(Role(100, 1, 1, 1), 1);
    hero->Agent()->SetEnabled(true);
    hero->Agent()->SetDestination({0, 0, 400});
    Run(70.0f);
    // The tolerance includes fAtkDistance, so the walker may stop that far short of its goal.
    EXPECT_NEAR(hero->GetNode()->Position().z, 400.0f, hero->fAtkDistance + 0.5f);
}

TEST_F(Route, CheckUpdateSceneRebuildsOnlyForANewSelection) {
    SceneMgr& scenes = SceneMgr::Instance();
    SceneMgr::Instance().DestroyScene();  // on an empty "Map": nothing happens
    EXPECT_TRUE(SegmentZ().empty());
    Select(100101);
    scenes.CheckUpdateScene();
    engine::Node* first = scenes.tranMap->Child(0);
    scenes.CheckUpdateScene();
    EXPECT_EQ(scenes.tranMap->Child(0), first) << "unchanged selection, same segments";
    Select(100102);
    scenes.CheckUpdateScene();
    // Five and not eight: the three old segments are gone as soon as the call returns.
    EXPECT_EQ(SegmentZ().size(), 5u);
}

}  // namespace
}  // namespace game::test
