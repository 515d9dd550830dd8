#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "game/battle/FightState.h"
#include "game/core/FSMState.h"
#include "game/screens/UILevel_Main.h"
#include "game/screens/UILevel_Pause.h"
#include "game/screens/UILevel_Settlement.h"
#include "tests/game/battle/FakeRoster.h"
#include "tests/game/screens/ScreenFixture.h"

namespace game::testing {
namespace {

using game::test::FakeRoster;

// The battle forms over a battle of the shipped level 100101 played by the stand-in roster.
class BattleScreensTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        UIFormRegistry::Register<UILevel_Main>("UILevel_Main");
        UIFormRegistry::Register<UILevel_Pause>("UILevel_Pause");
        UIFormRegistry::Register<UILevel_Settlement>("UILevel_Settlement");
        MessageCenter::RegisterListener(MessageType::Level_Game_Start,
                                        DelMessageDelivery(this, 1, [this](auto*) { ++gameStarts; }));
        MessageCenter::RegisterListener(MessageType::Level_ExitFight,
                                        DelMessageDelivery(this, 2, [this](auto*) { ++exits; }));
    }
    // The roster is unhooked first but freed last, so it outlives both the state machine and the
    // forms that the base TearDown destroys.
    void TearDown() override {
        SetFightRoster(nullptr);
        fsm.reset();
        ScreenFixture::TearDown();
        roster.reset();
    }
    void Run(float seconds) { world.Seconds(seconds); }
    // A battle of level 100101 running with its HUD up.
    void StartBattle() {
        roster = std::make_unique<FakeRoster>(world.scene);
        SetFightRoster(roster.get());
        fsm = std::make_unique<FSMSystem>();
        auto state = std::make_unique<FightState>(fsm.get());
        // The raw pointer is taken before the state is moved into the machine. The machine owns
        // the state from then on, so the pointer is good only until fsm is reset.
        fight = state.get();
        fsm->AddFsmState(std::move(state));
        fsm->SetCurDefaultState(fight);
        // The battle does not begin in the fighting phase. These 4.2 seconds carry it there, and
        // the next line makes sure of it.
        Run(4.2f);
        ASSERT_EQ(fight->Phase(), EM_FightPhase::Fighting);
    }
    // KillAndRemove takes the unit out of the list, so index 0 is a new enemy each time and the
    // loop ends when none is left.
    void KillAllEnemies() {
        while (!roster->enemies.empty()) roster->KillAndRemove(roster->Enemy(0));
    }

    std::unique_ptr<FakeRoster> roster;
    std::unique_ptr<FSMSystem> fsm;
    FightState* fight = nullptr;
    // Raised by the listeners from SetUp and not reset between battles of one test, so a test that
    // fights several compares with an earlier value.
    int gameStarts = 0, exits = 0;
};

TEST_F(BattleScreensTest, TheBattleFormsOpenInTheirLayersWithNoMissingControl) {
    const Placement cases[] = {
        {"Level_Main", UIPositionType::Normal, UIShowType::Normal},
        {"Level_Pause", UIPositionType::PopUp, UIShowType::ReverseChange},
        {"Level_Settlement", UIPositionType::PopUp, UIShowType::HideOther},
    };
    for (const Placement& c : cases) {
        // A form that did not open is already reported as a failure and there is nothing to close,
        // so the loop goes on to the next one.
        if (!ShowAndExpectPlacement(c)) continue;
        manager->CloseOrReturnUI(c.form);
    }
    ExpectNoMissingControl();
    // ExpectNoMissingControl looks only for the word "missing", so log lines that say "lacks" need
    // a search of their own.
    for (const std::string& line : logLines) EXPECT_EQ(line.find("lacks"), std::string::npos) << line;
}

TEST_F(BattleScreensTest, TheHudShowsWaveCaptivesAndAccelerationAndStartsTheFight) {
    Data().nAccAttackTimeSec = 120;
    Data().timeAccAttack = start;
    // Of the 120 seconds granted at start, 30 are gone, which leaves the 01:30 expected below. The
    // frames run by StartBattle do not count against it. Advancing by 90 more later uses up the
    // rest exactly and gives 00:00.
    engine::WallClock::Advance(30);
    StartBattle();
    EXPECT_EQ(gameStarts, 1);
    EXPECT_EQ(TextOf("Level_Main/Wave"), "第 1/1波");
    EXPECT_EQ(TextOf("Level_Main/Captive"), "0");
    EXPECT_EQ(TextOf("Level_Main/Btn_Acclerate"), "加速中\n01:30");
    EXPECT_FALSE(ActiveAt("Level_Main/Text_State"));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), Constants::Ad_SpeedUpMultiple);
    roster->KillAndRemove(roster->Enemy(0));
    EXPECT_EQ(TextOf("Level_Main/Captive"), "1");
    // The acceleration runs out on the wall clock: the label says so at its next refresh.
    engine::WallClock::Advance(90);
    Run(0.5f);
    EXPECT_EQ(TextOf("Level_Main/Btn_Acclerate"), "可加速\n00:00");
}

TEST_F(BattleScreensTest, PauseStopsGameTimeAndEveryWayOutRestoresIt) {
    StartBattle();
    // The speed is remembered because a battle need not run at scale 1, and leaving the pause has
    // to bring back this very value.
    const float battle = engine::Time::TimeScale();
    // Both ways out are tried on the same battle, so the second round also shows that a resumed
    // battle can be paused again.
    for (const char* way : {"Btn_Start", "back"}) {
        TapControl("Level_Main/Btn_Pause");
        ASSERT_TRUE(manager->CheckViewIsShowByName("Level_Pause")) << way;
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f) << way;
        Run(0.5f);  // the dialog's own pop-in is on real time
        EXPECT_FLOAT_EQ(manager->CachedForm("Level_Pause")->GetNode()->Find("Panel")->LocalScale().x, 1.0f);
        if (std::string(way) == "Btn_Start")
            TapControl("Level_Pause/Btn_Start");
        else
            manager->CloseOrReturnUI(manager->StackedForms().back()->GetUIName());  // what the back key does
        EXPECT_FALSE(manager->CheckViewIsShowByName("Level_Pause")) << way;
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), battle) << way;
    }
}

TEST_F(BattleScreensTest, AVictoryPaysStoneAndOneCaptivePerKillSavesAndLeavesOnce) {
    StartBattle();
    const int stone = Data().Stone;
    KillAllEnemies();
    ASSERT_TRUE(manager->CheckViewIsShowByName("Level_Settlement"));
    EXPECT_TRUE(ActiveAt("Level_Settlement/Victory"));
    EXPECT_FALSE(ActiveAt("Level_Settlement/Defeat"));
    const SceneLevelInfo& level = *fight->LevelInfo();
    EXPECT_EQ(TextOf("Level_Settlement/Victory/Stone/Text"), "x" + std::to_string(level.nStoneNum));
    EXPECT_EQ(TextOf("Level_Settlement/Victory/Role/Text"), "x2");
    // The doubled reward has no advert to play yet: the dialog stays and says so.
    TapControl("Level_Settlement/Victory/Btn_RewardTriple");
    EXPECT_TRUE(manager->CheckViewIsShowByName("Level_Settlement"));
    EXPECT_EQ(exits, 0);
    TapControl("Level_Settlement/Victory/Btn_Reward");
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(manager->CheckViewIsShowByName("Level_Settlement"));
    EXPECT_EQ(Data().Stone, stone + level.nStoneNum);
    // A captive is stored as the level of the monster it was, so two kills give two entries of
    // nMonsterLevel.
    EXPECT_EQ(Data().listCaptureRole, std::vector<int>(2, level.nMonsterLevel));
    const auto saved = engine::Prefs::Get().GetString(PlayerData::DATA_PLAYERINFO);
    ASSERT_TRUE(saved);
    // With both brackets in the search text, this matches only if 100101 is the sole entry of the
    // list.
    EXPECT_NE(saved->find("\"listPassLevel\":[100101]"), std::string::npos) << *saved;
    EXPECT_NE(saved->find("\"Stone\":" + std::to_string(stone + level.nStoneNum)), std::string::npos);
}

TEST_F(BattleScreensTest, AStrayTapOnTheBackgroundTakesThePlainReward) {
    StartBattle();
    roster->KillAndRemove(roster->Enemy(0));
    MessageCenter::SendMessage(MessageType::Level_Mode_Backoff);
    // Backing off takes 5 seconds of game time, and the battle runs faster than real time by the
    // multiple. With a multiple of 2 that would be 2.5 seconds, and the 0.1 is a margin for the
    // last frame.
    Run(5.0f / Constants::Ad_InitialSpeedMultiple + 0.1f);
    ASSERT_EQ(fight->GameResult(), EM_GameResult::Retreat);
    EXPECT_TRUE(ActiveAt("Level_Settlement/Retreat"));
    EXPECT_EQ(TextOf("Level_Settlement/Retreat/Role/Text_Value"), "x1");
    const int stone = Data().Stone;
    Run(0.3f);  // the pop-in has grown the form to the whole screen
    // This taps a point of the screen near its corner, not a named control, so the input has to
    // find the background by itself.
    world.Tap({30, 30});
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(Data().listCaptureRole.size(), 1u);
    EXPECT_EQ(Data().Stone, stone);  // a retreat pays no stone
}

TEST_F(BattleScreensTest, EachDefeatButtonLeavesTheBattleWithNothingPaid) {
    for (const char* button : {"Btn_Close", "Btn_Sweep", "Btn_Weapon"}) {
        StartBattle();
        while (!roster->squad.empty()) roster->KillAndRemove(roster->Member(0));
        ASSERT_EQ(fight->GameResult(), EM_GameResult::Defeat) << button;
        ASSERT_TRUE(ActiveAt("Level_Settlement/Defeat")) << button;
        // The counter keeps growing over the three battles, so each round checks for one more exit
        // than before.
        const int before = exits;
        TapControl(std::string("Level_Settlement/Defeat/") + button);
        EXPECT_EQ(exits, before + 1) << button;
        EXPECT_FALSE(manager->CheckViewIsShowByName("Level_Settlement")) << button;
        EXPECT_TRUE(Data().listCaptureRole.empty()) << button;
        // The next StartBattle replaces the roster, which frees the old one. The state is
        // therefore left, the roster unhooked and the machine destroyed here, so that nothing of
        // the old battle still points to it.
        fight->DoBeforeExit();
        SetFightRoster(nullptr);
        fsm.reset();
    }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(BattleScreensTest, TheAccelerationButtonBobsEvenWhenShownWhileGameTimeStands) {
    // The form is shown at scale 0 and the scale is raised only afterwards, so a bob whose length
    // was worked out from the scale at showing time would fail here.
    engine::Time::SetTimeScale(0.0f);
    manager->ShowUI("Level_Main");
    std::string error;
    engine::Node* button = UIAutomation::FindControl("Level_Main/Btn_Acclerate", &error);
    ASSERT_TRUE(button) << error;
    const float rest = button->LocalPosition().y;
    engine::Time::SetTimeScale(1.0f);
    float highest = rest, last = rest;
    for (int i = 0; i < 40; ++i) {
        world.Frame();
        const float y = button->LocalPosition().y;
        // This stops the test at once, before a position that is not a number is carried into last
        // and blurs the later frames.
        ASSERT_TRUE(std::isfinite(y));
        // A bob, not a flicker: a loop of no length would jump the whole height every frame.
        EXPECT_LT(std::abs(y - last), 5.0f) << "frame " << i;
        highest = std::max(highest, y);
        last = y;
        EXPECT_LE(y, rest + UILevel_Main::kBobHeight + 0.01f);
    }
    // Without this a button that never moves would pass, since the checks in the loop only limit
    // the movement.
    EXPECT_GT(highest, rest + 10.0f);
}

}  // namespace
}  // namespace game::testing
