#include "game/screens/UIMain_View.h"

#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "game/core/MessageType.h"
#include "game/player/CHelperEconomy.h"
#include "game/screens/MergeAccClock.h"
#include "game/tables/Constants.h"
#include "tests/game/screens/ScreenFixture.h"

namespace game::testing {
namespace {

class UIMain_ViewTest : public ScreenFixture {
protected:
    UIMain_View* Open() {
        manager->ShowUI("Main_View");
        world.Frame();  // the first frame builds the shop
        return Shown<UIMain_View>("Main_View");
    }
    std::string FreeLabel(int secondsLeft) {
        return "下次点击免费\n<color=#00ff00><size=24>" + CHelper::TimeToHMS(static_cast<float>(secondsLeft)) +
               "</size></color>";
    }
};

TEST_F(UIMain_ViewTest, TheShopHasOneEntryPerRoleLevelNamedByLevel) {
    UIMain_View* view = Open();
    ASSERT_TRUE(view);
    const size_t roles = CTBLInfo::Instance().Roles().Rows().size();
    EXPECT_EQ(view->RoleItems().size(), roles);
    EXPECT_TRUE(ActiveAt("Main_View/Content/1/Btn_Buy"));
    EXPECT_EQ(TextOf("Main_View/Content/1/Text_Level"), "1");
    EXPECT_EQ(TextOf("Main_View/Content/68/Text_Level"), "68");
    EXPECT_FALSE(ActiveAt("Main_View/Content/2/Btn_Buy")) << "a locked entry shows no buy button";
    EXPECT_TRUE(ActiveAt("Main_View/Content/2/Lock"));
    // A new player's list stays at the start and cannot be scrolled.
    Step(1.0f);
    EXPECT_FLOAT_EQ(view->RoleList()->HorizontalNormalizedPosition(), 0.0f);
    EXPECT_FALSE(view->RoleList()->horizontal);
}

TEST_F(UIMain_ViewTest, FreeAccelerationFirstUseThenCoolDownThenTheOffer) {
    int changes = 0;
    MessageCenter::RegisterListener(MessageType::Main_TimeCompose_Change,
                                    DelMessageDelivery(this, 7, [&changes](const KeyValueUpdate*) { ++changes; }));
    Open();
    Step(1.1f);  // input is not masked here, but let the first frame settle
    EXPECT_EQ(TextOf("Main_View/Text_Time"), "00:00");
    EXPECT_EQ(TextOf("Main_View/Btn_Acc"), "可加速");
    EXPECT_TRUE(ActiveAt("Main_View/Btn_Acc/Img_Flash"));
    EXPECT_EQ(TextOf("Main_View/NextFree"), "<color=#00ff00><size=24>此次点击免费</size></color>");

    TapControl("Main_View/Btn_Acc");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Data().nAccComposeTimeSec, Constants::Ad_IdleSpeedUpTime);
    EXPECT_EQ(TextOf("Main_View/Btn_Acc"), "加速中");
    EXPECT_FALSE(ActiveAt("Main_View/Btn_Acc/Img_Flash"));
    EXPECT_EQ(TextOf("Main_View/Text_Time"), CHelper::TimeToMS(static_cast<float>(Constants::Ad_IdleSpeedUpTime)));
    EXPECT_EQ(TextOf("Main_View/NextFree"), FreeLabel(Constants::Ad_IdleSpeedUpFreeCD));

    // The countdowns tick every second of the wall clock.
    engine::WallClock::Advance(1.0);
    Step(1.05f);
    EXPECT_EQ(TextOf("Main_View/Text_Time"), CHelper::TimeToMS(static_cast<float>(Constants::Ad_IdleSpeedUpTime - 1)));
    EXPECT_EQ(TextOf("Main_View/NextFree"), FreeLabel(Constants::Ad_IdleSpeedUpFreeCD - 1));

    // Not free again yet: the tap asks for the acceleration offer and grants nothing.
    TapControl("Main_View/Btn_Acc");
    EXPECT_TRUE(Logged("uiName: Main_AdAcc"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(MergeAccClock::Remaining(Data()), Constants::Ad_IdleSpeedUpTime - 1);

    // Once the cool-down has passed the label says so and the next tap is free again.
    engine::WallClock::Advance(Constants::Ad_IdleSpeedUpFreeCD);
    Step(1.05f);
    EXPECT_EQ(TextOf("Main_View/NextFree"), "<color=#00ff00><size=24>此次点击免费</size></color>");
    TapControl("Main_View/Btn_Acc");
    EXPECT_EQ(changes, 2);
}

TEST_F(UIMain_ViewTest, ClosingRemovesWhatShowingRegisteredAndStopsItsCountdowns) {
    Data().nAccComposeTimeSec = 100;
    Data().timeAccCompose = start;
    Open();
    const std::string running = TextOf("Main_View/Text_Time");
    EXPECT_EQ(running, "01:40");
    for (int i = 0; i < 2; ++i) {
        manager->CloseOrReturnUI("Main_View");
        manager->ShowUI("Main_View");
    }
    EXPECT_EQ(MessageCenter::ListenerCount(MessageType::Main_TimeCompose_Change), 1u);
    EXPECT_EQ(MessageCenter::ListenerCount(MessageType::Main_Capture_Update), 1u);
    manager->CloseOrReturnUI("Main_View");
    UIBase* view = manager->CachedForm("Main_View");
    view->Hiding();  // a second Hiding is harmless
    for (const char* message :
         {MessageType::Main_TimeCompose_Change, MessageType::Main_Capture_Update, MessageType::Main_Map_Sweep})
        EXPECT_EQ(MessageCenter::ListenerCount(message), 0u) << message;
    // Gold changes still reach the one buyable shop entry, which listens for the whole run.
    EXPECT_EQ(MessageCenter::ListenerCount(MessageType::Main_Updata_GoldStone), 1u);
    // The whole-run listeners stay: a new level reached during a battle still refreshes the shop.
    EXPECT_EQ(MessageCenter::ListenerCount(MessageType::Main_Role_UnLock), 1u);
    EXPECT_EQ(MessageCenter::ListenerCount(MessageType::Main_Airship_Updata), 1u);
    // The countdown no longer writes while hidden.
    engine::WallClock::Advance(10.0);
    Step(1.0f);
    engine::Node* time = view->GetNode()->FindDeep("Text_Time");
    EXPECT_EQ(time->GetComponent<engine::ui::Text>()->text, running);
}

TEST_F(UIMain_ViewTest, CaptiveAndAirshipCounters) {
    Open();
    EXPECT_FALSE(ActiveAt("Main_View/Capture")) << "no captives, no counter";
    Data().listCaptureRole = {4};
    MessageCenter::SendMessage(MessageType::Main_Capture_Update);
    EXPECT_TRUE(ActiveAt("Main_View/Capture"));
    EXPECT_EQ(TextOf("Main_View/Capture"), "1");
    Data().listCaptureRole.clear();
    MessageCenter::SendMessage(MessageType::Main_Map_Sweep);
    EXPECT_FALSE(ActiveAt("Main_View/Capture"));

    EXPECT_FALSE(ActiveAt("Main_View/Airship/Panel"));
    MessageCenter::SendMessage(MessageType::Main_Airship_Start);
    MessageCenter::SendMessage(MessageType::Main_Airship_Updata, KeyValueUpdate(MessageType::Main_Airship_Updata, 3));
    EXPECT_TRUE(ActiveAt("Main_View/Airship/Panel"));
    // Out of the drop the offer gives.
    EXPECT_EQ(TextOf("Main_View/Airship"), "3/" + std::to_string(Constants::Ad_AirshipDropNum));
    MessageCenter::SendMessage(MessageType::Main_Airship_End);
    EXPECT_FALSE(ActiveAt("Main_View/Airship/Panel"));
}

TEST_F(UIMain_ViewTest, WeaponDotShowsOnceAStoneWeaponIsAffordable) {
    Open();
    int cheapest = 0;
    for (const WeaponInfo& w : CTBLInfo::Instance().GetListWeaponInfo())
        if (w.nPriceType == 1 && w.nId != 1 && (cheapest == 0 || w.nPrice < cheapest)) cheapest = w.nPrice;
    ASSERT_GT(cheapest, 0);
    PlayerData::Instance().SetStone(cheapest - 1);
    EXPECT_FALSE(ActiveAt("Main_View/Btn_Weapon/Img_Alarm"));
    PlayerData::Instance().SetStone(cheapest);
    EXPECT_TRUE(ActiveAt("Main_View/Btn_Weapon/Img_Alarm"));
    // Owning every stone weapon hides it whatever the stone.
    for (const WeaponInfo& w : CTBLInfo::Instance().GetListWeaponInfo())
        if (w.nPriceType == 1 && w.nId != 1) Data().listWeapon.push_back(w.nId);
    PlayerData::Instance().SetStone(1000000);
    EXPECT_FALSE(ActiveAt("Main_View/Btn_Weapon/Img_Alarm"));
}

TEST_F(UIMain_ViewTest, ANewLevelRefreshesTheShopAndOpensTheCardUnlessADialogIsOpen) {
    Open();
    Data().nRoleUnlockLevel = 2;
    MessageCenter::SendMessage(MessageType::Main_Role_UnLock);
    EXPECT_TRUE(manager->CheckViewIsShowByName("Main_Role"));
    EXPECT_EQ(TextOf("Main_Role/Text_Name"), "2级 " + CTBLInfo::Instance().GetRoleInfo(2)->strName);
    EXPECT_TRUE(ActiveAt("Main_Role/Img_New"));
    EXPECT_EQ(TextOf("Main_View/Content/2/Gold/Text_Gold"),
              std::to_string(CTBLInfo::Instance().GetRoleInfo(2)->nBuyPersonLevel) + "级可买");
    manager->CloseOrReturnUI("Main_Role");

    manager->ShowUI("TestDialogA");
    Data().nRoleUnlockLevel = 3;
    MessageCenter::SendMessage(MessageType::Main_Role_UnLock);
    EXPECT_FALSE(manager->CheckViewIsShowByName("Main_Role"));
    EXPECT_FALSE(ActiveAt("Main_View/Content/3/Lock")) << "the entry is refreshed all the same";
    // From level 3 on the list scrolls.
    EXPECT_TRUE(Shown<UIMain_View>("Main_View")->RoleList()->horizontal);
}

TEST_F(UIMain_ViewTest, WeaponAndMapButtonsReplaceTheViewOnlyWhenTheirScreenOpens) {
    Open();
    // The weapon screen takes the view's place, and its close button brings the view back.
    TapControl("Main_View/Btn_Weapon");
    EXPECT_TRUE(manager->CheckViewIsShowByName("Main_Weapon"));
    EXPECT_FALSE(manager->CheckViewIsShowByName("Main_View"));
    TapControl("Main_Weapon/Btn_Close");
    EXPECT_FALSE(manager->CheckViewIsShowByName("Main_Weapon"));
    EXPECT_TRUE(manager->CheckViewIsShowByName("Main_View"));
    // A screen that cannot open (this world has no map form) leaves the view, so the player keeps
    // a way around.
    TapControl("Main_View/Btn_Map");
    EXPECT_TRUE(Logged("uiName: Main_Map"));
    EXPECT_TRUE(manager->CheckViewIsShowByName("Main_View"));
    ASSERT_EQ(analytics.size(), 2u);
    EXPECT_NE(analytics[0].find("Weapon"), std::string::npos) << analytics[0];
    EXPECT_NE(analytics[1].find("Map"), std::string::npos) << analytics[1];
}

}  // namespace
}  // namespace game::testing
