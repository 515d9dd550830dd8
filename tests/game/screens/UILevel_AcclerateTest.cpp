/*
 * Drives the battle acceleration dialog with simulated adverts and checks what each one grants. A
 * test opens the dialog, taps its button and steps the frames until the advert has ended, then
 * compares the player data, the labels, the progress marks and the saved record. Frames and wall
 * clock are separate here: Step moves the frames, while time left on an acceleration changes only
 * when a test advances the wall clock. The start message is counted by a listener, so a grant can
 * be told apart from a mere change of labels.
 */
#include "game/screens/UILevel_Acclerate.h"

#include <gtest/gtest.h>

#include "game/world/BattleRules.h"
#include "game/core/MessageType.h"
#include "game/player/CHelperEconomy.h"
#include "game/screens/UIMain_RewardTip.h"
#include "game/services/AdOverlay.h"
#include "game/services/AdSdkMgr.h"
#include "game/services/SimulatedAdNetwork.h"
#include "tests/game/screens/ScreenFixture.h"

namespace game::testing {
namespace {

class UILevel_AcclerateTest : public ScreenFixture {
protected:
    // The advert mode is set before a test body runs, so a test that wants another outcome
    // overrides it again before it calls Open.
    void SetUp() override {
        ScreenFixture::SetUp();
        UIFormRegistry::Register<UILevel_Acclerate>("UILevel_Acclerate");
        UIFormRegistry::Register<UIMain_RewardTip>("UIMain_RewardTip");
        engine::ComponentRegistry::Register<AdOverlay>("AdOverlay");
        SimulatedAdNetwork::OverrideMode(SimulatedAdNetwork::Mode::Complete, 1.0f);
        MessageCenter::RegisterListener(MessageType::Level_Acclerate_Start,
                                        DelMessageDelivery(this, 1, [this](const KeyValueUpdate*) { ++starts; }));
    }
    // The advert mode is overridden through static calls, so it is cleared here to keep it from
    // reaching the next test.
    void TearDown() override {
        SimulatedAdNetwork::ClearOverrides();
        ScreenFixture::TearDown();
    }
    UILevel_Acclerate* Open() {
        manager->ShowUI("Level_Acclerate");
        Step(1.0f);  // the advert loads
        return Shown<UILevel_Acclerate>("Level_Acclerate");
    }
    // One advert watched to its end. The wall clock stands still meanwhile, as in these tests
    // only the frames move.
    void Watch() {
        TapControl("Level_Acclerate/Btn_Acclerate");
        Step(2.0f);
    }
    // Counts the lit marks but not their positions, so a gap in the row would go unnoticed.
    int LitMarks() {
        int n = 0;
        for (int i = 1; i <= 5; ++i)
            if (ActiveAt("Level_Acclerate/Progress/Img_" + std::to_string(i))) ++n;
        return n;
    }
    // Gives an empty string when nothing has been saved, so a search in it fails as an ordinary
    // expectation instead of reading an empty optional.
    std::string Saved() {
        const auto saved = engine::Prefs::Get().GetString(PlayerData::DATA_PLAYERINFO);
        return saved ? *saved : std::string();
    }

    // Number of Level_Acclerate_Start messages since SetUp.
    int starts = 0;
};

TEST_F(UILevel_AcclerateTest, AnAdvertStartsTheAccelerationAndASecondOneExtendsIt) {
    UILevel_Acclerate* dialog = Open();
    ASSERT_TRUE(dialog);
    const int per = Constants::Ad_BattleSpeedUpTime;
    EXPECT_EQ(TextOf("Level_Acclerate/Text_Time"), "00:00");
    EXPECT_EQ(TextOf("Level_Acclerate/Text_Content"), Constants::Ad_BattleSpeedUpText1);
    // The label quotes the stone bonus of level 100101, the same amount the fifth advert is seen
    // to pay below.
    EXPECT_EQ(TextOf("Level_Acclerate/Text_Reward"),
              "x" + std::to_string(CTBLInfo::Instance().GetSceneLevelInfo(100101)->nAdAccStone));
    EXPECT_FALSE(dialog->RefreshRunning());
    Watch();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Data().nAccAttackTimeSec, per);
    // An exact comparison works because the wall clock has not moved since the grant.
    EXPECT_EQ(Data().timeAccAttack, engine::WallClock::Now());
    EXPECT_EQ(Data().nAccAttackCount, 1);
    EXPECT_EQ(LitMarks(), 1);
    EXPECT_EQ(TextOf("Level_Acclerate/Text_Time"), CHelper::TimeToMS(static_cast<float>(per)));
    EXPECT_NE(Saved().find("\"nAccAttackTimeSec\":" + std::to_string(per)), std::string::npos) << Saved();
    // The label follows the wall clock; a second advert 20 s later extends the same period.
    engine::WallClock::Advance(20);
    Step(0.25f);
    EXPECT_EQ(TextOf("Level_Acclerate/Text_Time"), CHelper::TimeToMS(static_cast<float>(per - 20)));
    Step(0.5f);
    Watch();
    EXPECT_EQ(starts, 2);
    // The grant adds a full period to the remainder: per - 20 left plus per gives 2 * per - 20,
    // and the start time moves to now.
    EXPECT_EQ(Data().nAccAttackTimeSec, 2 * per - 20);  // what is left, counted from now
    EXPECT_EQ(TextOf("Level_Acclerate/Text_Time"), CHelper::TimeToMS(static_cast<float>(2 * per - 20)));
    // Closed while it runs: the label stops, the acceleration does not.
    manager->CloseOrReturnUI("Level_Acclerate");
    EXPECT_FALSE(dialog->RefreshRunning());
    // Worked out from the player data rather than the dialog; nothing is lost since the second
    // grant because the wall clock has stood still.
    EXPECT_EQ(RemainingBattleAcc(Data()), 2 * per - 20);
}

TEST_F(UILevel_AcclerateTest, AnAccelerationThatRanOutIsOverEvenIfNobodyClearedIt) {
    // Granted long ago and never reset (the battle it ran in ended first).
    Data().nAccAttackTimeSec = Constants::Ad_BattleSpeedUpTime;
    // One hour before the fixture's start time, which ends the period as long as
    // Ad_BattleSpeedUpTime is below 3600 seconds.
    Data().timeAccAttack = engine::DateTime::FromSeconds(start.Seconds() - 3600);
    ASSERT_TRUE(Open());
    EXPECT_EQ(TextOf("Level_Acclerate/Text_Time"), "00:00");
    Watch();
    EXPECT_EQ(Data().nAccAttackTimeSec, Constants::Ad_BattleSpeedUpTime) << "a new period, not a spent one topped up";
    EXPECT_EQ(Data().timeAccAttack, engine::WallClock::Now());
    EXPECT_EQ(TextOf("Level_Acclerate/Text_Time"),
              CHelper::TimeToMS(static_cast<float>(Constants::Ad_BattleSpeedUpTime)));
}

TEST_F(UILevel_AcclerateTest, TheFifthAdvertOfACyclePaysTheBonusThroughTheRewardTip) {
    // Four adverts are already counted, so the single one watched below completes the cycle of
    // five.
    Data().nAccAttackCount = 4;
    ASSERT_TRUE(Open());
    EXPECT_EQ(LitMarks(), 4);
    const int stone = Data().Stone;
    Watch();
    ASSERT_TRUE(manager->CheckViewIsShowByName("Main_RewardTip"));
    // The bonus is already in the stone total while the tip is still open; closing the tip only
    // resets the marks.
    EXPECT_EQ(Data().Stone, stone + CTBLInfo::Instance().GetSceneLevelInfo(100101)->nAdAccStone);
    // The counter is back at 0 although five marks are lit, so the row must not be redrawn from
    // the counter until the tip closes.
    EXPECT_EQ(Data().nAccAttackCount, 0);
    EXPECT_EQ(LitMarks(), 5) << "the row stays full until the tip closes";
    EXPECT_NE(Saved().find("\"nAccAttackCount\":0"), std::string::npos) << Saved();
    TapControl("Main_RewardTip/Btn_Close_Ok");
    EXPECT_FALSE(manager->CheckViewIsShowByName("Main_RewardTip"));
    EXPECT_EQ(LitMarks(), 0);
    EXPECT_TRUE(manager->CheckViewIsShowByName("Level_Acclerate")) << "the dialog stays for the next advert";
}

TEST_F(UILevel_AcclerateTest, AFailedVideoGrantsNothingAndTheNextAdvertLoads) {
    // Replaces the Complete mode from SetUp before Open lets the advert load.
    SimulatedAdNetwork::OverrideMode(SimulatedAdNetwork::Mode::Fail, 1.0f);
    ASSERT_TRUE(Open());
    Watch();
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(Data().nAccAttackTimeSec, 0);
    EXPECT_EQ(Data().nAccAttackCount, 0);
    // After the failure the slot must not fall back to "none", or the player would have no further
    // advert to watch.
    EXPECT_NE(AdSdkMgr::Instance()->AdState(EM_AdType::BattleAcc), "none");
    EXPECT_TRUE(manager->CheckViewIsShowByName("Level_Acclerate"));
}

}  // namespace
}  // namespace game::testing
