#include "game/services/AdSdkMgr.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/player/WallTimer.h"
#include "game/services/AdOverlay.h"
#include "game/services/BuildSettings.h"
#include "game/services/SimulatedAdNetwork.h"
#include "tests/game/ui/UIFormFixture.h"

namespace game {
namespace {

using Mode = SimulatedAdNetwork::Mode;

class AdSdkMgrTest : public testing::UIFormFixture {
protected:
    void SetUp() override {
        UIFormFixture::SetUp();
        engine::ComponentRegistry::Register<AdOverlay>("AdOverlay");
        SimulatedAdNetwork::SetDefaultMode(Mode::Complete);
        SimulatedAdNetwork::OverrideMode(Mode::Complete, 2.0f);
        sdk = AdSdkMgr::Instance();
        ASSERT_TRUE(sdk);
    }
    void TearDown() override {
        SimulatedAdNetwork::ClearOverrides();
        UIFormFixture::TearDown();
    }
    // A callback that records every value it is given.
    AdSdkMgr::DelMessageDelivery Recorder() {
        return [this](const KeyValueUpdate* kv) {
            ASSERT_EQ(kv->GetKey(), "AdReward");
            values.push_back(*kv->ValueAs<int>());
        };
    }
    void LoadAndWait(EM_AdType type) {
        sdk->LoadRewardAd(type, Recorder());
        EXPECT_EQ(sdk->AdState(type), "loading");
        world.Seconds(BuildSettings::Get().adLoadDelay + 0.1f);
        EXPECT_EQ(sdk->AdState(type), "loaded");
    }
    static bool OverlayUp() { return engine::Scene::Current()->FindObjectOfType<AdOverlay>(false) != nullptr; }

    AdSdkMgr* sdk = nullptr;
    std::vector<int> values;
};

TEST_F(AdSdkMgrTest, ACompleteAdvertStopsGameTimeAndRewardsOnceWhenItCloses) {
    engine::Time::SetTimeScale(1.5f);
    LoadAndWait(EM_AdType::Gold);
    ASSERT_TRUE(sdk->ShowRewardAd(EM_AdType::Gold));
    EXPECT_EQ(sdk->AdState(EM_AdType::Gold), "none");  // an advert is shown once
    world.Frames(2);
    EXPECT_TRUE(sdk->IsShowing());
    EXPECT_TRUE(OverlayUp());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    world.Seconds(1.0f);
    EXPECT_TRUE(values.empty());
    world.Seconds(1.5f);
    EXPECT_EQ(values, std::vector<int>{1});
    EXPECT_FALSE(sdk->IsShowing());
    EXPECT_EQ(engine::Time::TimeScale(), 1.5f);
    world.Frames(2);
    EXPECT_FALSE(OverlayUp());
    EXPECT_TRUE(Logged("verify:True amount:1 name:金币获取"));

    // Shown again before a reload: nothing happens.
    EXPECT_FALSE(sdk->ShowRewardAd(EM_AdType::Gold));
    EXPECT_TRUE(Logged("请先加载广告"));
    world.Seconds(3.0f);
    EXPECT_EQ(values, std::vector<int>{1});
}

TEST_F(AdSdkMgrTest, EachModeDeliversItsValue) {
    struct Case {
        Mode mode;
        bool loads;
        std::vector<int> values;
        const char* logged;
    };
    const Case cases[] = {
        {Mode::Complete, true, {1}, "rewardVideoAd complete"},
        {Mode::CloseEarly, true, {1}, "rewardVideoAd close"},
        {Mode::Fail, true, {0}, "rewardVideoAd error"},
        {Mode::NoFill, false, {}, "OnRewardError: no fill"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SimulatedAdNetwork::ModeName(c.mode));
        values.clear();
        logLines.clear();
        SimulatedAdNetwork::OverrideMode(c.mode, 2.0f);
        sdk->LoadRewardAd(EM_AdType::Stone, Recorder());
        world.Seconds(1.0f);
        EXPECT_EQ(sdk->AdState(EM_AdType::Stone), c.loads ? "loaded" : "none");
        sdk->SetAdRewardCallback(Recorder());
        EXPECT_EQ(sdk->ShowRewardAd(EM_AdType::Stone), c.loads);
        // close-early and fail end after half a second, well before the 2 s of the video.
        world.Seconds(c.mode == Mode::Complete ? 2.5f : 0.8f);
        EXPECT_EQ(values, c.values);
        EXPECT_TRUE(Logged(c.logged));
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    }
}

TEST_F(AdSdkMgrTest, TheRewardGoesToTheCallbackCapturedAtTheShowing) {
    LoadAndWait(EM_AdType::Offline);
    std::vector<int> other;
    sdk->SetAdRewardCallback(Recorder());
    ASSERT_TRUE(sdk->ShowRewardAd(EM_AdType::Offline));
    // The start-up preloads go on while the advert shows, each replacing the pending callback.
    sdk->LoadRewardAd(EM_AdType::Gold, nullptr);
    sdk->LoadRewardAd(EM_AdType::Stone, [&other](const KeyValueUpdate*) { other.push_back(1); });
    world.Seconds(2.5f);
    EXPECT_EQ(values, std::vector<int>{1});
    EXPECT_TRUE(other.empty());
    EXPECT_FALSE(sdk->HasPendingCallback());  // the close consumes the pending one too
}

TEST_F(AdSdkMgrTest, AHiddenScreenDropsItsPendingCallback) {
    LoadAndWait(EM_AdType::Gold);
    // The gold offer hides: it preloads again with no callback; the next showing pays nobody.
    sdk->LoadRewardAd(EM_AdType::Gold, nullptr);
    ASSERT_TRUE(sdk->ShowRewardAd(EM_AdType::Gold));
    world.Seconds(2.5f);
    EXPECT_TRUE(values.empty());
}

TEST_F(AdSdkMgrTest, LoadingALoadedTypeSendsNoSecondRequest) {
    LoadAndWait(EM_AdType::Sweep);
    sdk->LoadRewardAd(EM_AdType::Sweep, nullptr);
    EXPECT_TRUE(Logged("广告已经加载"));
    EXPECT_EQ(sdk->AdState(EM_AdType::Sweep), "loaded");
    // A shown entry is reloaded, with the same line first.
    ASSERT_TRUE(sdk->ShowRewardAd(EM_AdType::Sweep));
    world.Seconds(2.5f);
    logLines.clear();
    sdk->LoadRewardAd(EM_AdType::Sweep, nullptr);
    EXPECT_TRUE(Logged("广告已经加载"));
    EXPECT_EQ(sdk->AdState(EM_AdType::Sweep), "loading");
    sdk->DisposeAdsByType(EM_AdType::Sweep);
    world.Seconds(1.0f);
    EXPECT_EQ(sdk->AdState(EM_AdType::Sweep), "loaded");
}

TEST_F(AdSdkMgrTest, AManualAdvertWaitsForThePlayerAndEscSkipsIt) {
    SimulatedAdNetwork::OverrideMode(Mode::Manual, 3.0f);
    LoadAndWait(EM_AdType::ComposeAcc);
    sdk->SetAdRewardCallback(Recorder());
    ASSERT_TRUE(sdk->ShowRewardAd(EM_AdType::ComposeAcc));
    world.Seconds(10.0f);
    EXPECT_TRUE(values.empty());  // played through, waiting for the close button
    EXPECT_TRUE(sdk->IsShowing());
    engine::Input::PushBack();
    world.Frames(3);
    EXPECT_EQ(values, std::vector<int>{1});

    LoadAndWait(EM_AdType::ComposeAcc);
    sdk->SetAdRewardCallback(Recorder());
    ASSERT_TRUE(sdk->ShowRewardAd(EM_AdType::ComposeAcc));
    world.Seconds(1.0f);
    // The skip button, tapped as a finger would: skipping still rewards.
    AdOverlay* overlay = engine::Scene::Current()->FindObjectOfType<AdOverlay>(false);
    ASSERT_TRUE(overlay);
    engine::Node* skip = overlay->GetNode()->FindDeep("Btn_Skip");
    ASSERT_TRUE(skip && skip->ActiveInHierarchy());
    world.Tap(UIAutomation::ScreenCenterOf(skip));
    world.Frames(2);
    EXPECT_EQ(values, (std::vector<int>{1, 1}));
}

TEST(WallTimerTest, APeriodNeverGrantsMoreThanItWasGivenWhicheverWayTheClockMoves) {
    const engine::DateTime now = *engine::DateTime::FromCivil({2026, 12, 23, 12, 0, 0});
    engine::WallClock::Set(now);
    struct Case {
        int granted;
        int startOffset;  // seconds from now
        int left;
        int startAfter;  // offset of the stamp after reading; 0 with "never" when cleared
    };
    const Case cases[] = {
        {120, -30, 90, 0},    // running: the passed seconds are taken off, the start moves to now
        {120, -200, 0, 0},    // run out, not cleared yet: cleared
        {120, 3600, 120, 0},  // a start ahead of the clock keeps what was left, from now
        {0, -10, 0, -10},     // nothing granted: left alone
    };
    for (const Case& c : cases) {
        int granted = c.granted;
        engine::DateTime start = now.AddSeconds(c.startOffset);
        EXPECT_EQ(WallTimer::Left(granted, start), c.left) << c.startOffset;
        EXPECT_EQ(granted, c.granted > 0 ? c.left : c.granted) << c.startOffset;
        if (c.granted > 0 && c.left == 0)
            EXPECT_TRUE(start.IsMin()) << c.startOffset;
        else
            EXPECT_EQ(start, now.AddSeconds(c.startAfter)) << c.startOffset;
    }
    int none = 120;
    engine::DateTime never = engine::DateTime::MinValue();
    EXPECT_EQ(WallTimer::Left(none, never), 0);

    // 120 s granted, 30 used, the clock set back an hour: 90 are left, not 120 again; 10 more
    // used, then the clock set forward an hour: the period is over.
    int granted = 0;
    engine::DateTime start = engine::DateTime::MinValue();
    WallTimer::Grant(granted, start, 120);
    engine::WallClock::Advance(30);
    EXPECT_EQ(WallTimer::Left(granted, start), 90);
    engine::WallClock::Set(engine::WallClock::Now().AddSeconds(-3600));
    EXPECT_EQ(WallTimer::Left(granted, start), 90);
    engine::WallClock::Set(engine::WallClock::Now().AddSeconds(-3600));  // and again: still no renewal
    EXPECT_EQ(WallTimer::Left(granted, start), 90);
    engine::WallClock::Advance(10);
    EXPECT_EQ(WallTimer::Left(granted, start), 80);
    engine::WallClock::Advance(3600);
    EXPECT_EQ(WallTimer::Left(granted, start), 0);
    EXPECT_TRUE(start.IsMin());

    // Grant extends a running period and restarts one that is over.
    engine::WallClock::Set(now);
    granted = 120;
    start = now.AddSeconds(-100);
    WallTimer::Grant(granted, start, 120);
    EXPECT_EQ(WallTimer::Left(granted, start), 140);
    start = now.AddSeconds(-500);
    granted = 140;
    WallTimer::Grant(granted, start, 120);
    EXPECT_EQ(granted, 120);
    EXPECT_EQ(start, now);

    engine::DateTime lastUse = now.AddSeconds(7200);  // used "in the future"
    EXPECT_EQ(WallTimer::CooldownLeft(600, lastUse), 600);
    engine::WallClock::UseSystem();
}

}  // namespace
}  // namespace game
