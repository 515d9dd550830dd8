/*
 * Plays battles on a real FightState with a fake roster and small level tables, and checks its
 * phases, results and effects on the player's data. Many tests call StartFight, which enters the
 * state, runs the entry and sends Level_Game_Start; the test then removes fighters, sends mode
 * messages or lets time pass. Others stop at EnterFight to watch the entry or a refusal. Outcomes
 * are read from the state, the player data and the fixture's records of forms, wave texts,
 * captives and settlements. Run counts unscaled seconds while the battle's timers count game time,
 * so a test that changes the speed does so before the fight starts.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/world/BattleRules.h"
#include "game/world/CameraMgr.h"
#include "game/world/SceneMgr.h"
#include "tests/game/battle/FightTestWorld.h"

namespace game::test {
namespace {

// Uses EnterFight instead of StartFight so that each stage of the entry can be checked: enemies at
// once, the squad later, the HUD when the march ends, and fighting only after Level_Game_Start.
TEST_F(FightTest, EnemiesStandWaveAfterWaveAndTheSquadMarchesInTwoSecondsLater) {
    Data().nRoleUnlockLevel = 2;
    FightState& f = EnterFight(100102);
    EXPECT_EQ(f.Phase(), EM_FightPhase::Entering);
    // Each wave's z counts from the far end of the one before: its last enemy's z.
    std::vector<float> z;
    for (const auto& e : roster->enemies) z.push_back(e->node->LocalPosition().z);
    // Semicolons part the waves and bars the enemies. Wave 1 stands at 10 and 12, wave 2 at 12 + 5
    // = 17, and wave 3 counts 3, 4 and 6 from 17, which gives 20, 21 and 23.
    EXPECT_EQ(z, (std::vector<float>{10, 12, 17, 20, 21, 23}));
    EXPECT_EQ(roster->Enemy(0)->level, 4);
    // The two runs stop at 1.9 and 2.1 seconds, just before and just after the squad is due.
    Run(1.9f);
    EXPECT_TRUE(roster->squad.empty());
    Run(0.2f);
    // The hero, then partners of the hero's level, one less, never below 1.
    ASSERT_EQ(roster->squad.size(), 4u);
    EXPECT_EQ(roster->Member(0)->level, 2);
    EXPECT_EQ(roster->Member(1)->level, 2);
    EXPECT_EQ(roster->Member(2)->level, 1);
    EXPECT_EQ(roster->Member(3)->level, 1);
    EXPECT_TRUE(roster->Member(0)->run);
    EXPECT_TRUE(shown.empty());
    // This brings the total to 4.2 seconds, past the end of the march, so the hero stands at z 0
    // and the HUD and first wave text appear together.
    Run(2.1f);
    EXPECT_FLOAT_EQ(roster->Member(0)->node->LocalPosition().z, 0.0f);
    EXPECT_FALSE(roster->Member(0)->run);
    EXPECT_EQ(shown, (std::vector<std::string>{"Level_Main"}));
    EXPECT_EQ(waveTexts, (std::vector<std::string>{" 1/3"}));
    EXPECT_EQ(f.Phase(), EM_FightPhase::Marching);
    MessageCenter::SendMessage(MessageType::Level_Game_Start);
    EXPECT_EQ(f.Phase(), EM_FightPhase::Fighting);
    EXPECT_EQ(roster->starts, 1);
    // The fixture sets Ad_InitialSpeedMultiple to 1.5, and the scale applies once fighting has
    // begun.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.5f);
}

TEST_F(FightTest, AWaveIsAnnouncedWhenTheOneBeforeItIsCleared) {
    StartFight(100102);
    // Drops the first wave's text, announced during StartFight, so that only later announcements
    // are compared.
    waveTexts.clear();
    roster->KillAndRemove(roster->Enemy(5));  // wave 3 first: still wave 1
    EXPECT_TRUE(waveTexts.empty());
    // The roster closes up after a removal, so index 0 names both wave 1 enemies in turn. Clearing
    // them announces wave 2, while the earlier wave 3 kill still counts towards the three
    // captives.
    roster->KillAndRemove(roster->Enemy(0));
    roster->KillAndRemove(roster->Enemy(0));
    EXPECT_EQ(waveTexts, (std::vector<std::string>{" 2/3"}));
    EXPECT_EQ(captives, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(fight->EnemyDeathCount(), 3);
}

TEST_F(FightTest, TheLastKillIsCountedAndAVictorySettlesOnce) {
    StartFight(100101);
    // Level 100101 has a single wave of three enemies, so the third removal ends the battle, and
    // its kill must be counted before the result is settled.
    for (int i = 0; i < 3; ++i) roster->KillAndRemove(roster->Enemy(0));
    EXPECT_EQ(fight->GameResult(), EM_GameResult::Victory);
    EXPECT_EQ(fight->EnemyDeathCount(), 3);
    EXPECT_EQ(captives.back(), 3);
    EXPECT_EQ(settlements, 1);
    EXPECT_EQ(shown.back(), "Level_Settlement");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Data().listPassLevel, (std::vector<int>{100101}));
    // The player starts with 100101 unlocked. Its NextScene column names 100102, which a victory
    // unlocks and selects.
    EXPECT_EQ(Data().listUnlockLevel, (std::vector<int>{100101, 100102}));
    EXPECT_EQ(Data().nCurSelectLevel, 100102);
    // After the end nothing changes it: not another removal, not another end.
    roster->KillAndRemove(roster->Member(0));
    fight->GameEnd();
    EXPECT_EQ(fight->GameResult(), EM_GameResult::Victory);
    EXPECT_EQ(settlements, 1);
    EXPECT_EQ(roster->ends, 1);
    EXPECT_EQ(Data().listUnlockLevel.size(), 2u);
}

TEST_F(FightTest, ForwardWithinFiveSecondsCancelsTheRetreatAndASecondBackoffEndsIt) {
    // Has to come before StartFight. At the fixture's 1.5, the 4.9 seconds below would be 7.35 of
    // game time and the retreat would end too early.
    Constants::Ad_InitialSpeedMultiple = 1.0f;  // the retreat counts game time
    StartFight(100101);
    roster->KillAndRemove(roster->Enemy(0));
    MessageCenter::SendMessage(MessageType::Level_Mode_Backoff);
    EXPECT_EQ(fight->Mode(), EM_NPCState::Backoff);
    Run(3.0f);
    MessageCenter::SendMessage(MessageType::Level_Mode_Forfward);
    // Three seconds plus four is more than the five a retreat needs, so a result of None proves
    // that the forward message cancelled it.
    Run(4.0f);
    EXPECT_EQ(fight->GameResult(), EM_GameResult::None);
    EXPECT_EQ(roster->commands, (std::vector<bool>{false, true}));
    MessageCenter::SendMessage(MessageType::Level_Mode_Backoff);
    // The second backoff counts from zero: nothing at 4.9 seconds, a retreat at 5.1. The three
    // seconds of the first one are not carried over.
    Run(4.9f);
    EXPECT_EQ(fight->GameResult(), EM_GameResult::None);
    Run(0.2f);
    EXPECT_EQ(fight->GameResult(), EM_GameResult::Retreat);
    EXPECT_EQ(fight->EnemyDeathCount(), 1);
    // A retreat keeps the kill count but neither passes the level nor unlocks or selects the next
    // one.
    EXPECT_TRUE(Data().listPassLevel.empty());
    EXPECT_EQ(Data().listUnlockLevel, (std::vector<int>{100101}));
    EXPECT_EQ(Data().nCurSelectLevel, 100101);
}

TEST_F(FightTest, ARetreatThatEndsWhileTheLastEnemyDiesIsAVictoryThatPaysThatKill) {
    Constants::Ad_InitialSpeedMultiple = 1.0f;
    StartFight(100101);
    roster->KillAndRemove(roster->Enemy(0));
    roster->KillAndRemove(roster->Enemy(0));
    MessageCenter::SendMessage(MessageType::Level_Mode_Backoff);
    Run(4.0f);
    // Kill without Remove leaves the dead enemy in the roster, so its death has not yet been
    // counted through a removal when the retreat runs out at 5.1 seconds.
    roster->Kill(roster->Enemy(0));  // its death animation is still playing
    Run(1.1f);
    EXPECT_EQ(fight->GameResult(), EM_GameResult::Victory);
    // Two removed enemies plus the dying one make three. With no living enemy left, the outcome
    // turns from retreat to victory.
    EXPECT_EQ(fight->EnemyDeathCount(), 3);
    EXPECT_FALSE(fight->RetreatPending());
    roster->Remove(roster->Enemy(0));  // the animation ends later: counted once only
    EXPECT_EQ(fight->EnemyDeathCount(), 3);
    EXPECT_EQ(settlements, 1);
}

// Removes the members from the front until none is left; the level then stays unpassed and
// selected, so the player can try it again.
TEST_F(FightTest, TheSquadGoneIsADefeatThatUnlocksNothing) {
    StartFight(100101);
    while (!roster->squad.empty()) roster->KillAndRemove(roster->Member(0));
    EXPECT_EQ(fight->GameResult(), EM_GameResult::Defeat);
    EXPECT_TRUE(Data().listPassLevel.empty());
    EXPECT_EQ(Data().nCurSelectLevel, 100101);
}

TEST_F(FightTest, AFightInWhichNobodyIsHurtForTwoMinutesEndsAsARetreatThatPaysItsKills) {
    StartFight(100101);
    roster->KillAndRemove(roster->Enemy(0));
    const float scale = engine::Time::TimeScale();  // the checks count the battle's game time
    // Blows land now and then: each resets the count, so a slow fight goes on.
    for (int i = 0; i < 3; ++i) {
        // Run takes unscaled seconds, so game time is divided by the scale: at 1.5, sixty game
        // seconds take forty. Each round stops ten game seconds short of the limit.
        Run((FightState::kStallLimit - 10.0f) / scale);
        // Lost health is what the stall check sees as a blow. Without it the three rounds together
        // would pass the limit and end the fight.
        roster->Member(0)->hp -= 1.0f;
    }
    EXPECT_EQ(fight->GameResult(), EM_GameResult::None);
    // The stall is looked for at intervals, so two extra check times leave room for noticing the
    // last blow and then the passed limit.
    Run((FightState::kStallLimit + 2.0f * FightState::kStallCheckTime) / scale);
    EXPECT_EQ(fight->GameResult(), EM_GameResult::Retreat);
    EXPECT_EQ(settlements, 1);
    EXPECT_EQ(fight->EnemyDeathCount(), 1);
}

TEST_F(FightTest, ASecondBattleStartsWithNoStaleWaveKillsOrResult) {
    StartFight(100101);
    for (int i = 0; i < 3; ++i) roster->KillAndRemove(roster->Enemy(0));
    ASSERT_EQ(fight->GameResult(), EM_GameResult::Victory);
    // Leaves and re-enters the same state object, so anything not reset would show up in the
    // second battle. The victory has already moved the selection to 100102.
    fsm->CurFSMState()->DoBeforeExit();
    EXPECT_EQ(roster->clears, 1);
    EXPECT_EQ(closed.back(), "Level_Main");
    waveTexts.clear();
    fight->DoBeforeEnter();
    EXPECT_EQ(fight->GameResult(), EM_GameResult::None);
    EXPECT_EQ(fight->EnemyDeathCount(), 0);
    EXPECT_EQ(fight->CurWave(), -1);
    EXPECT_EQ(fight->Mode(), EM_NPCState::Default);
    EXPECT_EQ(fight->LevelInfo()->nId, 100102);
    // Long enough for the squad's delay and march, after which the new battle announces its own
    // first wave.
    Run(4.2f);
    EXPECT_EQ(waveTexts, (std::vector<std::string>{" 1/3"}));
}

TEST_F(FightTest, LeavingDuringTheEntryCancelsTheSquadAndItsMarch) {
    EnterFight(100101);
    // Leaves at one second, before the squad is due. The next three seconds pass that moment, so a
    // surviving timer would fill the roster.
    Run(1.0f);
    fight->DoBeforeExit();
    Run(3.0f);
    EXPECT_TRUE(roster->squad.empty());
    fight->DoBeforeEnter();
    // The second entry is left after the squad has appeared but before its march ends, which tests
    // the other pending step.
    Run(2.1f);
    ASSERT_FALSE(roster->squad.empty());
    fight->DoBeforeExit();
    Run(3.0f);
    EXPECT_TRUE(shown.empty());  // the march's end never showed a HUD for a battle already left
}

TEST_F(FightTest, AnAccelerationLeftFromTheWallClockSpeedsTheBattleUntilItRunsOut) {
    Data().nAccAttackTimeSec = 60;
    Data().timeAccAttack = engine::WallClock::Now();
    // 50 of the 60 seconds are used up, so ten remain and the battle starts at the fixture's
    // Ad_SpeedUpMultiple of 3.
    engine::WallClock::Advance(50);
    StartFight(100101);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 3.0f);
    engine::WallClock::Advance(11);
    // 61 seconds have now passed on the wall clock. The short run gives the battle time to notice,
    // drop to 1.5 and clear the saved acceleration.
    Run(0.6f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.5f);
    EXPECT_EQ(Data().nAccAttackTimeSec, 0);
    EXPECT_TRUE(Data().timeAccAttack.IsMin());
}

TEST_F(FightTest, ABrokenLevelIsRefusedOnEntering) {
    // The doubled bar leaves an empty second entry in wave 1, which is the place the reason must
    // name.
    LoadLevels("100109\t1001\t3\t平原\t1\t1-9\tScene/Map/Segment_1\t1\t3\t1,0,10||1,-2,14\t1\t0\t20\t5\t5\n");
    EnterFight(100109);
    EXPECT_EQ(fight->Phase(), EM_FightPhase::None);
    EXPECT_TRUE(roster->enemies.empty());
    EXPECT_NE(WhyBattleCannotStart(Data(), CTBLInfo::Instance()).find("wave 1, enemy 2"), std::string::npos);
}

TEST_F(FightTest, ABattleOnARouteWithNoRoadIsNotBegunAndTheGameGoesBack) {
    // Walkers on a route that could not be built would never meet: the battle would never end.
    LoadLevels("100109\t1001\t3\t平原\t1\t1-9\tScene/Map/NoSuchSegment\t1\t3\t1,0,10\t1\t0\t20\t5\t5\n");
    // Set before entering, because the missing road matters only to a roster whose fighters walk
    // it, and entering is where the battle is refused.
    roster->walksTheRoute = true;
    EnterFight(100109);
    EXPECT_EQ(fight->Phase(), EM_FightPhase::None);
    EXPECT_TRUE(roster->enemies.empty());
    EXPECT_NE(SceneMgr::Instance().RouteError().find("Scene/Map/NoSuchSegment"), std::string::npos);
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

TEST_F(FightTest, TheCameraFliesInOverTheEnemiesThenFollowsTheFirstLivingMember) {
    CameraMgr* camera = CameraMgr::Instance();
    ASSERT_TRUE(camera);
    Data().nRoleUnlockLevel = 3;
    EnterFight(100101);
    engine::Node* eye = camera->GetNode();
    // The enemies of level 100101 stand at 10, 12 and 14, so the camera begins fOffset behind 14.
    EXPECT_FLOAT_EQ(eye->Position().z, 14.0f - camera->fOffset);  // over the last enemy
    EXPECT_EQ(camera->em_State(), EM_StateID::Fight);
    Run(2.1f);  // the fly-in: a second's wait, a second's sweep back to the entry
    EXPECT_NEAR(eye->Position().z, camera->fFightRestZ, 0.01f);
    Run(2.1f);
    MessageCenter::SendMessage(MessageType::Level_Game_Start);
    ASSERT_TRUE(camera->bIsFollow());
    FakeFighter* hero = roster->Member(0);
    FakeFighter* partner = roster->Member(1);
    EXPECT_EQ(camera->FollowTarget(), FakeRoster::Id(hero));
    // Moves the partner far from the hero, so that the camera's z shows which of them it follows
    // after the hero dies. The ten seconds let it catch up.
    partner->node->SetLocalPosition({0, 0, 40});
    roster->Kill(hero);
    Run(10.0f);
    EXPECT_EQ(camera->FollowTarget(), FakeRoster::Id(partner));
    EXPECT_NEAR(eye->Position().z, 40.0f - camera->fOffset, 0.5f);
    EXPECT_FLOAT_EQ(eye->Position().y, camera->fFightHeight);
    for (int i = 0; i < 3; ++i) roster->KillAndRemove(roster->Enemy(0));
    EXPECT_FALSE(camera->bIsFollow());
    EXPECT_EQ(camera->em_State(), EM_StateID::None);
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

TEST_F(FightTest, TheStartCheckNamesWhatStopsABattle) {
    // New ids: the table keeps the first row of an id it already holds.
    LoadLevels(
        "100111\t1001\t3\t平原\t1\t1-1\tScene/Map/Segment_1\t1\t3\t1,0,10\t1\t0\t20\t5\t5\n"
        "100112\t1009\t3\t平原\t1\t1-2\tScene/Map/Segment_1\t1\t3\t1,0,10\t1\t0\t20\t5\t5\n"
        "100113\t1001\t99\t平原\t1\t1-3\tScene/Map/Segment_1\t1\t3\t1,0,10\t1\t0\t20\t5\t5\n"
        "100114\t1001\t3\t平原\t1\t1-4\tScene/Map/Segment_1\t1\t3\t1;0,10\t1\t0\t20\t5\t5\n");
    struct Case {
        int level;
        int hero;
        const char* why;  // empty: the battle may start
    };
    // Levels 1 and 68 are the accepted ends of the hero range, with 0 and 69 just outside. In
    // level 100114 a semicolon replaces a comma, so wave 1 holds an enemy with one field.
    const Case cases[] = {
        {100111, 1, ""},
        {100111, 68, ""},
        {999999, 1, "level 999999 is not in Config/System/Scene"},
        {100112, 1, "its area 1009 is not in Config/System/Area"},
        {100113, 1, "its enemy role 99 is not in Config/System/Role"},
        {100111, 0, "the hero level 0 is outside the role table"},
        {100111, 69, "the hero level 69 is outside the role table"},
        {100114, 1, "MonsterGroup wave 1, enemy 1"},
    };
    for (const Case& c : cases) {
        Data().nCurSelectLevel = c.level;
        Data().nRoleUnlockLevel = c.hero;
        const std::string why = WhyBattleCannotStart(Data(), CTBLInfo::Instance());
        // Rows that expect no reason are compared for equality, since a substring search for
        // nothing would pass with any text.
        if (*c.why == '\0')
            EXPECT_EQ(why, "") << c.level;
        else
            EXPECT_NE(why.find(c.why), std::string::npos) << c.level << ": " << why;
    }
}

}  // namespace
}  // namespace game::test
