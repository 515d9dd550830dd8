/*
 * Plays through the reward dialogs and the offline earnings as a player would: a form is opened by
 * name, its controls are tapped, frames are stepped until a simulated advert answers, and then
 * gold, messages, analytics lines and the dialog's presence are checked. Two kinds of time are
 * moved separately. Step runs frames and alarms, which carry the adverts along, while WallClock is
 * moved by hand for the countdown, and the offline time is made by setting the player's stamp
 * back.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/core/MessageType.h"
#include "game/player/OfflineEarnings.h"
#include "game/screens/UIMain_AdAcc.h"
#include "game/screens/UIMain_AdGold.h"
#include "game/screens/UIMain_AdStone.h"
#include "game/screens/UIMain_AsAirship.h"
#include "game/screens/UIMain_Offline.h"
#include "game/screens/UIMain_RewardTip.h"
#include "game/services/AdOverlay.h"
#include "game/services/AdSdkMgr.h"
#include "game/services/SimulatedAdNetwork.h"
#include "tests/game/screens/ScreenFixture.h"

namespace game::testing {
namespace {

class RewardOffersTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        UIFormRegistry::Register<UIMain_AdGold>("UIMain_AdGold");
        UIFormRegistry::Register<UIMain_AdStone>("UIMain_AdStone");
        UIFormRegistry::Register<UIMain_AsAirship>("UIMain_AsAirship");
        UIFormRegistry::Register<UIMain_AdAcc>("UIMain_AdAcc");
        UIFormRegistry::Register<UIMain_RewardTip>("UIMain_RewardTip");
        UIFormRegistry::Register<UIMain_Offline>("UIMain_Offline");
        engine::ComponentRegistry::Register<AdOverlay>("AdOverlay");
        // Adverts succeed unless a test switches the mode; TearDown clears the override so that a
        // choice made in one test does not reach the next.
        SimulatedAdNetwork::OverrideMode(SimulatedAdNetwork::Mode::Complete, 1.0f);
    }
    void TearDown() override {
        SimulatedAdNetwork::ClearOverrides();
        ScreenFixture::TearDown();
    }
    // Counts the reports that hold this event. The closing quote is part of the pattern, so "Gold"
    // does not match a longer name that merely starts with it.
    int Events(const std::string& name) const {
        int n = 0;
        for (const std::string& line : analytics)
            if (line.find("\"event\":\"" + name + "\"") != std::string::npos) ++n;
        return n;
    }
};

TEST_F(RewardOffersTest, EveryRewardDialogIsAStackedPopUpWithAllItsControls) {
    for (const char* form :
         {"Main_AdGold", "Main_AdStone", "Main_AdAirship", "Main_AdAcc", "Main_RewardTip", "Main_Offline"}) {
        manager->ShowUI(form);
        UIBase* shown = manager->GetCurShowUIObjByName(form);
        ASSERT_TRUE(shown) << form;
        EXPECT_EQ(shown->GetNode()->Parent(), manager->LayerNode(UIPositionType::PopUp)) << form;
        EXPECT_EQ(shown->CurUIType().UI_ShowType, UIShowType::ReverseChange) << form;
        // The background covers the whole screen, so nothing under the dialog can be tapped.
        engine::Node* bg = shown->UIObj("Img_Bg");
        ASSERT_TRUE(bg) << form;
        auto* rect = bg->GetComponent<engine::ui::RectTransform>();
        ASSERT_TRUE(rect) << form;
        EXPECT_EQ(rect->anchorMin, glm::vec2(0.0f)) << form;
        EXPECT_EQ(rect->anchorMax, glm::vec2(1.0f)) << form;
        // Closed before the next one opens, because these forms stack and each is to be checked on
        // its own.
        manager->CloseOrReturnUI(form);
    }
    ExpectNoMissingControl();
}

TEST_F(RewardOffersTest, TheSecondGoldGiftNeedsAnAdvertAndCountsThePressEvenWithoutOne) {
    manager->ShowUI("Main_AdGold");
    // Read once for both payments: the final check expects before + 2 * gift, so the amount must
    // not change between the free gift and the advert's.
    const mpz_class gift = UIMain_AdGold::Amount();
    const mpz_class before = PlayerData::Instance().Gold();
    TapControl("Main_AdGold/Btn_Ad");
    EXPECT_EQ(PlayerData::Instance().Gold(), before + gift);
    EXPECT_EQ(Events("Gold"), 0);  // the free gift sends nothing
    // Opened again and pressed before its advert has loaded: nothing happens but the event.
    manager->ShowUI("Main_AdGold");
    TapControl("Main_AdGold/Btn_Ad");
    EXPECT_TRUE(Logged("请先加载广告"));
    EXPECT_EQ(Events("Gold"), 1);
    EXPECT_TRUE(Shown<UIMain_AdGold>("Main_AdGold"));
    // A second of frames loads the advert, so the same tap now plays it. After two more seconds it
    // has ended, the second gift is paid and the dialog is closed.
    Step(1.0f);
    TapControl("Main_AdGold/Btn_Ad");
    Step(2.0f);
    EXPECT_EQ(PlayerData::Instance().Gold(), before + 2 * gift);
    EXPECT_FALSE(Shown<UIMain_AdGold>("Main_AdGold"));
}

TEST_F(RewardOffersTest, TheAirshipOfferStartsTheDropOnceForAWatchedAdvert) {
    int starts = 0;
    MessageCenter::RegisterListener(MessageType::Main_Airship_Start,
                                    DelMessageDelivery(&starts, 1, [&starts](const KeyValueUpdate*) { ++starts; }));
    manager->ShowUI("Main_AdAirship");
    Step(1.0f);
    TapControl("Main_AdAirship/Btn_Ad");
    Step(2.0f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Events("Airship"), 1);
    EXPECT_FALSE(Shown<UIMain_AsAirship>("Main_AdAirship"));
    // A failed video closes the offer and starts nothing.
    SimulatedAdNetwork::OverrideMode(SimulatedAdNetwork::Mode::Fail, 1.0f);
    manager->ShowUI("Main_AdAirship");
    Step(1.0f);
    TapControl("Main_AdAirship/Btn_Ad");
    Step(2.0f);
    // Still 1 from the first advert, as the count is not reset between the two halves.
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(Shown<UIMain_AsAirship>("Main_AdAirship"));
}

TEST_F(RewardOffersTest, TheAccelerationOfferCountsDownWhileShownAndStopsWhenClosed) {
    // Granted at the fixture's fixed start time, so the full 120 s are left when the dialog opens.
    Data().nAccComposeTimeSec = 120;
    Data().timeAccCompose = start;
    manager->ShowUI("Main_AdAcc");
    auto* offer = Shown<UIMain_AdAcc>("Main_AdAcc");
    ASSERT_TRUE(offer);
    EXPECT_EQ(TextOf("Main_AdAcc/Text_Time"), "02:00");
    EXPECT_TRUE(offer->RefreshRunning());
    // The clock jumps 65 s at once, and a quarter second of frames is enough for the label to
    // catch up: 120 - 65 = 55.
    engine::WallClock::Advance(65);
    Step(0.25f);
    EXPECT_EQ(TextOf("Main_AdAcc/Text_Time"), "00:55");
    manager->CloseOrReturnUI("Main_AdAcc");
    // The pointer is used after the close, so this relies on a closed form staying alive; its
    // refresh has to be stopped by the closing, not by its destruction.
    EXPECT_FALSE(offer->RefreshRunning());
}

TEST_F(RewardOffersTest, OfflineTimeTexts) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Part minutes are dropped, so 61 s still reads one minute, but the text never goes below one
    // minute, as 0 and 59 show. Hours and days appear once they are reached, and the smaller units
    // then stay even at zero: 86400 s reads 1 day, 0 hours, 0 minutes.
    const Case cases[] = {
        {2 * 86400 + 3 * 3600 + 4 * 60, "离线时间：2天3小时4分钟"},
        {3600, "离线时间：1小时0分钟"},
        {59, "离线时间：1分钟"},
        {0, "离线时间：1分钟"},
        {61, "离线时间：1分钟"},
        {86400, "离线时间：1天0小时0分钟"},
    };
    for (const Case& c : cases) EXPECT_EQ(OfflineEarnings::TimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(RewardOffersTest, OfflineDialogPaysTheSingleAmountHoweverItIsLeftAndOnlyOnce) {
    // Filling two of the 30 slots fixes the income. 8 gold per 5 s is cut to a whole 1 per second,
    // so 59 s away are worth exactly 59.
    Data().listExistRole.assign(30, 0);
    Data().listExistRole[0] = 1;
    Data().listExistRole[1] = 1;  // 8 gold per 5 s: 1 a second
    // The background is tapped at the screen's corner, away from the panel.
    for (const char* way : {"Main_Offline/Btn_Close", "corner", "Main_Offline/Btn_Reward"}) {
        SCOPED_TRACE(way);
        // Just under a minute on purpose: the text shows its one-minute minimum while the payment
        // counts the real 59 s. It is set again in each round because the payment before it
        // renewed the stamp.
        Data().timeOfflineData = engine::WallClock::Now().AddSeconds(-59);
        const mpz_class before = PlayerData::Instance().Gold();
        manager->ShowUI("Main_Offline");
        EXPECT_EQ(TextOf("Main_Offline/Text_Time"), "离线时间：1分钟");
        EXPECT_EQ(Shown<UIMain_Offline>("Main_Offline")->Amount(), 59);
        Step(0.3f);
        // The corner is a screen position and not a control path, so it cannot go through
        // TapControl.
        if (std::string(way) == "corner")
            world.Tap(glm::vec2(4.0f, 4.0f));
        else
            TapControl(way);
        EXPECT_FALSE(Shown<UIMain_Offline>("Main_Offline"));
        EXPECT_EQ(PlayerData::Instance().Gold(), before + 59);
        // Paid and saved at once: the stamp is renewed, so nothing is owed any more.
        EXPECT_EQ(OfflineEarnings::Seconds(Data()), 0);
    }
    // Leaving the app with the dialog open pays too (the save on leaving renews the stamp), once.
    Data().timeOfflineData = engine::WallClock::Now().AddSeconds(-59);
    const mpz_class before = PlayerData::Instance().Gold();
    manager->ShowUI("Main_Offline");
    engine::Scene::Current()->BroadcastApplicationPause(true);
    engine::Scene::Current()->BroadcastApplicationPause(false);
    EXPECT_FALSE(Shown<UIMain_Offline>("Main_Offline"));
    EXPECT_EQ(PlayerData::Instance().Gold(), before + 59);
    // The pause has already paid and closed the dialog. Neither the resume nor the quit may pay
    // again, so the total stays at before + 59 and does not reach before + 118.
    engine::Scene::Current()->BroadcastApplicationQuit();
    EXPECT_EQ(PlayerData::Instance().Gold(), before + 59);

    // The clock set back since the last save: no time away, and no dialog offered.
    Data().timeOfflineData = engine::WallClock::Now().AddSeconds(3600);
    EXPECT_FALSE(OfflineEarnings::IsDue(Data()));
    EXPECT_EQ(OfflineEarnings::Seconds(Data()), 0);
}

TEST_F(RewardOffersTest, OfflineDoublingPaysTwiceOnlyForAWatchedAdvertAndSavesAtOnce) {
    Data().listExistRole.assign(30, 0);
    Data().listExistRole[0] = 1;
    Data().listExistRole[1] = 1;  // 1 gold a second
    struct Case {
        SimulatedAdNetwork::Mode mode;
        int times;  // the single amount paid this many times
    };
    // Both outcomes pay something: a completed advert gives 2 * 59 = 118, a failed one still gives
    // the single 59, so a failed video costs the player nothing.
    const Case cases[] = {{SimulatedAdNetwork::Mode::Complete, 2}, {SimulatedAdNetwork::Mode::Fail, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.times);
        SimulatedAdNetwork::OverrideMode(c.mode, 1.0f);
        Data().timeOfflineData = engine::WallClock::Now().AddSeconds(-59);
        const mpz_class before = PlayerData::Instance().Gold();
        manager->ShowUI("Main_Offline");
        Step(1.0f);  // the advert loads
        TapControl("Main_Offline/Btn_Double");
        EXPECT_TRUE(Shown<UIMain_Offline>("Main_Offline")) << "open until the advert answers";
        // Nothing is paid at the tap, since the amount depends on how the advert ends.
        EXPECT_EQ(PlayerData::Instance().Gold(), before);
        Step(2.0f);
        EXPECT_FALSE(Shown<UIMain_Offline>("Main_Offline"));
        EXPECT_EQ(PlayerData::Instance().Gold(), before + 59 * c.times);
        EXPECT_EQ(OfflineEarnings::Seconds(Data()), 0) << "saved with the payment";
    }
    // One event for each press of the button, whatever the advert's outcome: two rounds, two
    // events.
    EXPECT_EQ(Events("OfflineDbl"), 2);
}

}  // namespace
}  // namespace game::testing
