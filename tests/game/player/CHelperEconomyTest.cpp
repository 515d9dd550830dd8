/*
 * Checks the static helpers of CHelper against results worked out by hand: earnings, weapon
 * attack, enemy factors, clock texts, field positions and the game state. The fixture loads two
 * tiny tables into CTBLInfo and then makes a new player. The economy tests change the player
 * record or the static Constants and call a helper, which reads both afresh, so a new setting
 * counts from the next call.
 */
#include "game/player/CHelperEconomy.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Scene.h"
#include "game/player/PlayerData.h"
#include "tests/game/core/BootstrapInState.h"
#include "tests/game/player/PlayerTestWorld.h"

namespace game {
namespace {

class CHelperEconomyTest : public test::PlayerTestWorld {
protected:
    void SetUp() override {
        PlayerTestWorld::SetUp();
        CTBLInfo& t = CTBLInfo::Instance();
        // Two lines come before the one with the column names. A gold level of 1 takes the amount
        // as it is and each further level multiplies by 10000, so role 1 earns 3 and role 3 earns
        // 1.5 x 10000 = 15000.
        t.LoadTBLByContent("roles\ntypes\nLevel\tIdleGold\tIdleGoldLevel\n1\t3\t1\n3\t1.5\t2\n",
                           [&t](CTBLLoader& l) { t.LoadRoleInfo(l); });
        t.LoadTBLByContent("weapons\ntypes\nID\tAddAtk\tAtkLevel\n1\t3.0\t1\n2\t1.5\t2\n3\t0.25\t3\n4\t2.9\t2\n",
                           [&t](CTBLLoader& l) { t.LoadWeaponInfo(l); });
        PlayerData::Instance().InitPlayerData();
    }
    PlayerInfo& Data() { return PlayerData::Instance().Data(); }
};

TEST_F(CHelperEconomyTest, EarningsPerSecond) {
    Constants::Idle_InsideGoldCd = 5;
    EXPECT_EQ(CHelper::CalculateAverageEarns(), 0);
    EXPECT_EQ(CHelper::GetCalculateAverageEarns(), "0/秒");
    Data().listExistRole[2] = 3;
    Data().listExistRole[9] = 3;
    EXPECT_EQ(CHelper::CalculateAverageEarns(), 6000);  // 2 x 15000 / 5
    Constants::Idle_InsideGoldCd = 2.5f;                // the whole part divides
    EXPECT_EQ(CHelper::CalculateAverageEarns(), 15000);
    EXPECT_EQ(CHelper::GetCalculateAverageEarns(), "1.5万/秒");
    Constants::Idle_InsideGoldCd = 0.5f;  // below one second counts as one, not a crash
    EXPECT_EQ(CHelper::CalculateAverageEarns(), 30000);
}

// Below one gold a second the text shows tenths, cut and not rounded: 3 / 4 = 0.75 gives 0.7.
// Anything smaller than a tenth is raised to 0.1, so a working role never reads as zero. From one
// gold a second on it is a whole number again: 3 / 2 gives 1.
TEST_F(CHelperEconomyTest, EarningsUnderOneGoldASecondShowTheTenths) {
    Data().listExistRole[0] = 1;  // 3 gold a period
    struct Case {
        float period;
        const char* text;
    };
    for (const Case& c : {Case{5, "0.6/秒"}, Case{4, "0.7/秒"}, Case{40, "0.1/秒"}, Case{300, "0.1/秒"},
                          Case{3, "1/秒"}, Case{2, "1/秒"}}) {
        Constants::Idle_InsideGoldCd = c.period;
        EXPECT_EQ(CHelper::GetCalculateAverageEarns(), c.text) << "period " << c.period;
    }
}

TEST_F(CHelperEconomyTest, TotalWeaponAttack) {
    Data().listWeapon = {1, 2};
    float value = 0;
    int unit = 0;
    EXPECT_TRUE(CHelper::CalculateTotalAttack(value, unit));
    EXPECT_FLOAT_EQ(value, 1.5f);  // 3 at unit 1 vanishes into unit 2
    EXPECT_EQ(unit, 2);
    // The highest unit wins again: 1.5 at unit 2 is dropped beside 0.25 at unit 3, although the
    // number itself is larger.
    Data().listWeapon = {2, 3};
    CHelper::CalculateTotalAttack(value, unit);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(unit, 3);
    Data().listWeapon = {1, 4, 2, 99};  // unknown ids add nothing
    // This overload ignores the units and adds whole parts only: 3.0, then 2.9 cut to 2 and 1.5
    // cut to 1, 6 in all.
    EXPECT_FLOAT_EQ(CHelper::CalculateTotalAttack(), 3.0f + 2.0f + 1.0f);
}

TEST_F(CHelperEconomyTest, EnemyTypeFactors) {
    struct Case {
        const char* setting;
        int type;
        float factor;
    };
    // A type that is not listed, or an empty setting, gives 1. Quotes around the setting are
    // ignored. Empty entries and entries with a part that is no number are skipped, and the search
    // goes on: in 2,abc;2,5 the second entry for type 2 supplies the 5.
    const Case cases[] = {
        {"1,1;2,1.5", 4, 1.0f}, {"\"1,1;2,1.5\"", 2, 1.5f}, {"1,1;2,1.5;3,2.5", 3, 2.5f}, {"", 1, 1.0f},
        {"1,1;;2,3", 2, 3.0f},  {"x,2;2,4", 2, 4.0f},       {"2,abc;2,5", 2, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        Constants::Role_BattleTypeSize = c.setting;
        Constants::Role_BattleTypeAttr = c.setting;
        EXPECT_FLOAT_EQ(CHelper::GetBattleTypeSize(c.type), c.factor);
        EXPECT_FLOAT_EQ(CHelper::GetBattleTypeAttr(c.type), c.factor);
    }
}

TEST_F(CHelperEconomyTest, ClockTexts) {
    struct Case {
        float seconds;
        const char* hms;
        const char* ms;
    };
    // Fractions are cut, so 59.9 s is still 00:59, and a negative time reads as zero. Hours appear
    // in the first text from 3600 s on; the second lets the minutes run past 59, so 3725 s is
    // 01:02:05 or 62:05.
    const Case cases[] = {
        {0, "00:00", "00:00"},         {59.9f, "00:59", "00:59"},   {60, "01:00", "01:00"},
        {3599, "59:59", "59:59"},      {3600, "01:00:00", "60:00"}, {3725, "01:02:05", "62:05"},
        {36000, "10:00:00", "600:00"}, {-0.5f, "00:00", "00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(CHelper::TimeToHMS(c.seconds), c.hms);
        EXPECT_EQ(CHelper::TimeToMS(c.seconds), c.ms);
    }
    EXPECT_EQ(CHelper::ClockString(5), "05");
    EXPECT_EQ(CHelper::ClockString(0), "00");
    EXPECT_EQ(CHelper::ClockString(10), "10");
}

TEST_F(CHelperEconomyTest, SecondsSince) {
    engine::DateTime start = engine::WallClock::Now();
    engine::WallClock::Advance(59.7);
    EXPECT_EQ(CHelper::CalculateTimeDifference(start), 59);
    // 59 - 100 = -41. Had the fraction been kept, 59.7 - 100 = -40.3 would have been cut to -40.
    EXPECT_EQ(CHelper::CalculateTimeDifference(start.AddSeconds(100)), -41);  // the clock keeps whole seconds
    // Counting from "never" would overflow an int: it saturates.
    EXPECT_EQ(CHelper::CalculateTimeDifference(engine::DateTime::MinValue()), INT_MAX);
}

TEST_F(CHelperEconomyTest, MapSegmentsAndGeometry) {
    struct Case {
        int waves;
        int segments;
    };
    // One segment, plus one for each full pair of waves: 5 / 2 + 1 = 3.
    for (Case c : {Case{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}})
        EXPECT_EQ(CHelper::GetLevelCreateMapCount(c.waves), c.segments) << c.waves;

    // Slot 15 lies opposite slot 0, so 30 slots stand 12 degrees apart. Slot 5 is at 60 degrees,
    // where 4 x sin 60 = 3.464 comes out as 3.46: coordinates are rounded to two decimals.
    Constants::Idle_AreaRadius = 4;
    EXPECT_EQ(CHelper::GetCirclePosition(0), glm::vec3(0, 0, 4));
    EXPECT_EQ(CHelper::GetCirclePosition(15), glm::vec3(0, 0, -4));
    EXPECT_EQ(CHelper::GetCirclePosition(5), glm::vec3(3.46f, 0, 2.0f));  // 60 degrees

    // The points are fixed, not random: rows of three, 2 units apart, each row 2 units further
    // back.
    auto points = CHelper::GetRandomPoint(4);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0], glm::vec3(-2, 0, -2));
    EXPECT_EQ(points[1], glm::vec3(0, 0, -2));
    EXPECT_EQ(points[2], glm::vec3(2, 0, -2));
    EXPECT_EQ(points[3], glm::vec3(-2, 0, -4));
    EXPECT_TRUE(CHelper::GetRandomPoint(0).empty());

    EXPECT_FLOAT_EQ(CHelper::LerpStep(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(CHelper::LerpStep(2, 4, 9), 1.0f);
    EXPECT_FLOAT_EQ(CHelper::LerpStep(2, 4, 0), 0.0f);
    // Reversed bounds work too: (3.5 - 4) / (2 - 4) = 0.25. Equal bounds give 1 and no division by
    // zero.
    EXPECT_FLOAT_EQ(CHelper::LerpStep(4, 2, 3.5f), 0.25f);
    EXPECT_FLOAT_EQ(CHelper::LerpStep(2, 2, 2), 1.0f);
    EXPECT_EQ(CHelper::GetListInit(3), (std::vector<int>{0, 0, 0}));
}

TEST_F(CHelperEconomyTest, GameStateComesFromTheBootstrap) {
    engine::Scene scene;
    engine::Scene::SetCurrent(&scene);
    EXPECT_EQ(CHelper::GetGameState(), EM_StateID::None);
    GameMgr* bootstrap = test::PlaceBootstrap(EM_StateID::Fight);
    ASSERT_TRUE(bootstrap);
    EXPECT_EQ(CHelper::GetGameState(), EM_StateID::Fight);
    // Removed at once and not at the end of a frame, so the very next lookup must already miss it.
    scene.DestroyImmediate(bootstrap->GetNode());
    EXPECT_EQ(CHelper::GetGameState(), EM_StateID::None);
    // The scene is a local object, so the global pointer to it has to be cleared before it goes
    // out of scope.
    engine::Scene::SetCurrent(nullptr);
}

}  // namespace
}  // namespace game
