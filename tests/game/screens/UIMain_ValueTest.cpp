/*
 * Checks the counters for gold, stones and captives and the collect effects that play on them.
 * Changes made through PlayerData's setters have to reach the labels, and the effects start from
 * messages, so the form's listeners are the link under test: registered once while it is shown and
 * gone when it is closed.
 */
#include "game/screens/UIMain_Value.h"

#include <gtest/gtest.h>

#include "game/core/MessageType.h"
#include "game/ui/UIPropCollectEffect.h"
#include "tests/game/screens/ScreenFixture.h"

namespace game::testing {
namespace {

class UIMain_ValueTest : public ScreenFixture {
protected:
    // Gives null when the form has no node of that name or the node lacks the component.
    UIPropCollectEffect* Effect(const char* name) {
        engine::Node* n = manager->CachedForm("Main_Value")->GetNode()->FindDeep(name);
        return n ? n->GetComponent<UIPropCollectEffect>() : nullptr;
    }
};

TEST_F(UIMain_ValueTest, ShowsGoldInUnitsStoneAndCaptivesAndFollowsChanges) {
    // The captive counter shows the number of entries, duplicates included: {3, 3, 5} gives 3.
    Data().listCaptureRole = {3, 3, 5};
    manager->ShowUI("Main_Value");
    EXPECT_EQ(manager->CachedForm("Main_Value")->GetNode()->Parent(), manager->LayerNode(UIPositionType::Fixed));
    EXPECT_EQ(TextOf("Main_Value/Btn_Gold/Text_Value"), "200");
    EXPECT_EQ(TextOf("Main_Value/Btn_Stone/Text_Value"), "0");
    EXPECT_EQ(TextOf("Main_Value/Pet/Text_Value"), "3");

    // 亿 is 10^8, so 123456789 is about 1.23 of it and shows as 1.2.
    PlayerData::Instance().SetGold(mpz_class("123456789"));
    PlayerData::Instance().SetStone(42);
    EXPECT_EQ(TextOf("Main_Value/Btn_Gold/Text_Value"), "1.2亿");
    EXPECT_EQ(TextOf("Main_Value/Btn_Stone/Text_Value"), "42");
}

TEST_F(UIMain_ValueTest, ListenersLiveWhileShownAndOnlyOnce) {
    // A close that left its listener behind would add one a round, and the count below would be 3
    // instead of 0.
    for (int i = 0; i < 3; ++i) {
        manager->ShowUI("Main_Value");
        manager->CloseOrReturnUI("Main_Value");
    }
    EXPECT_EQ(MessageCenter::ListenerCount(MessageType::Effect_UI_Stone), 0u);
    MessageCenter::SendMessage(MessageType::Effect_UI_Gold);  // hidden: plays nothing
    EXPECT_FALSE(Effect("Gold")->bIsPlaying);

    manager->ShowUI("Main_Value");
    EXPECT_EQ(MessageCenter::ListenerCount(MessageType::Main_Updata_GoldStone), 1u);
    EXPECT_EQ(MessageCenter::ListenerCount(MessageType::Effect_UI_Stone), 1u);
    MessageCenter::SendMessage(MessageType::Effect_UI_Stone);
    EXPECT_TRUE(Effect("Stone")->bIsPlaying);
    EXPECT_FALSE(Effect("Gold")->bIsPlaying);
    const size_t icons = Effect("Stone")->listTranProp.size();
    EXPECT_GE(icons, 1u);
    MessageCenter::SendMessage(MessageType::Effect_UI_Stone);  // while playing: ignored
    EXPECT_EQ(Effect("Stone")->listTranProp.size(), icons);
    Step(2.0f);
    EXPECT_FALSE(Effect("Stone")->bIsPlaying);
}

TEST_F(UIMain_ValueTest, CountersOpenTheirOffers) {
    manager->ShowUI("Main_Value");
    world.Frame();
    // An offer is recognised by the form name written to the log, not by a form on screen.
    TapControl("Main_Value/Btn_Gold");
    EXPECT_TRUE(Logged("uiName: Main_AdGold"));
    TapControl("Main_Value/Btn_Stone");
    EXPECT_TRUE(Logged("uiName: Main_AdStone"));
}

}  // namespace
}  // namespace game::testing
