/*
 * Checks the entries of the role shop inside the main view: which state an entry takes at a given
 * unlock level, what buying costs, and how a refusal is answered. The fixture opens the main view
 * once per test. Tests then change the unlock level or the gold, tap an entry or call its handler,
 * and read the result from the entry's texts and nodes, the player data, the pop-up layer, the
 * messages and the log.
 */
#include "game/screens/UIRoleItem.h"

#include <gtest/gtest.h>

#include "engine/ui/RawImage.h"
#include "game/core/MessageType.h"
#include "game/field/PlayerManager.h"
#include "game/player/Value.h"
#include "game/ui/UIHudCommonTip.h"
#include "tests/game/screens/ScreenFixture.h"

namespace game::testing {
namespace {

class UIRoleItemTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        PlayerManager::Instance().Init3DModel();
        manager->ShowUI("Main_View");
        world.Frame();
        view = Shown<UIMain_View>("Main_View");
        // A fatal failure inside SetUp keeps gtest from running the test body, so the tests can
        // use `view` without checking it again.
        ASSERT_TRUE(view);
    }
    // Levels count from 1 and the list from 0, so level 6 is index 5. The level has to be at least
    // 1 and within the list, since nothing here checks it.
    UIRoleItem* Item(int level) { return view->RoleItems()[static_cast<size_t>(level - 1)].Get(); }
    std::string Price(int level) { return TextOf("Main_View/Content/" + std::to_string(level) + "/Gold/Text_Gold"); }
    bool Greyed(int level) { return ActiveAt("Main_View/Content/" + std::to_string(level) + "/Btn_Buy/Img_Lock"); }
    // Collects the tips in child order. Nodes already marked for destruction are left out, because
    // they can still hang under the layer after the tip itself is finished.
    std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        engine::Node* popUp = manager->LayerNode(UIPositionType::PopUp);
        for (size_t i = 0; i < popUp->ChildCount(); ++i)
            if (popUp->Child(i)->GetComponent<UIHudCommonTip>() && !popUp->Child(i)->IsDestroyPending())
                texts.push_back(popUp->Child(i)->GetComponentInChildren<engine::ui::Text>(true)->text);
        return texts;
    }
    // The level is assigned straight to the data, so the entries are refreshed by hand. Without
    // the loop they would be checked in the state of their last refresh.
    void Unlock(int level) {
        Data().nRoleUnlockLevel = level;
        for (auto& w : view->RoleItems()) w->UpdateItemState();
    }

    UIMain_View* view = nullptr;
};

TEST_F(UIRoleItemTest, AnEntryMovesFromLockedToBuyableAsTheLevelRises) {
    const RoleInfo& role6 = *CTBLInfo::Instance().GetRoleInfo(6);
    // The buy level has to lie above 6, or there would be no level at which role 6 is unlocked but
    // not yet buyable, and the middle step below could not occur.
    ASSERT_GT(role6.nBuyPersonLevel, 6);
    Unlock(4);
    EXPECT_EQ(Item(6)->State(), EM_UIRoleState::Lock);
    EXPECT_TRUE(ActiveAt("Main_View/Content/6/Lock"));
    EXPECT_FALSE(ActiveAt("Main_View/Content/6/Img_Role"));

    Unlock(6);
    EXPECT_EQ(Item(6)->State(), EM_UIRoleState::NotBuy);
    EXPECT_FALSE(ActiveAt("Main_View/Content/6/Lock"));
    EXPECT_TRUE(ActiveAt("Main_View/Content/6/Img_Role"));
    EXPECT_EQ(Price(6), std::to_string(role6.nBuyPersonLevel) + "级可买");
    EXPECT_TRUE(Greyed(6));

    Unlock(role6.nBuyPersonLevel);
    EXPECT_EQ(Item(6)->State(), EM_UIRoleState::Buy);
    EXPECT_EQ(Price(6), Value(role6.fBaseGold, role6.nBaseGoldLevel).ValueToString());
    EXPECT_TRUE(Greyed(6)) << "200 gold does not reach the price";
    // Exactly the price is enough, and no refresh is called here: the entry has to follow the
    // change of gold on its own.
    PlayerData::Instance().SetGold(Value(role6.fBaseGold, role6.nBaseGoldLevel).v());
    EXPECT_FALSE(Greyed(6)) << "the button lights up as soon as the gold reaches the price";

    // Every unlocked entry got its preview once, in order; the preview shows in the entry.
    const auto& models = PlayerManager::Instance().listTranUIRole;
    // The entries were refreshed three times, at levels 4, 6 and the buy level, yet there is one
    // model per unlocked level. A refresh must not add a second preview for a role that has one.
    // Index 5 is role 6.
    ASSERT_EQ(models.size(), static_cast<size_t>(role6.nBuyPersonLevel));
    EXPECT_EQ(models[5]->Parent()->Name(), role6.strName);
    EXPECT_TRUE(Item(6)->GetNode()->FindDeep("Img_Role")->GetComponent<engine::ui::RawImage>()->texture);
}

TEST_F(UIRoleItemTest, BuyingPaysTheRisingPriceAndAsksForTheRole) {
    const RoleInfo& role1 = *CTBLInfo::Instance().GetRoleInfo(1);
    const mpz_class base = Value(role1.fBaseGold, role1.nBaseGoldLevel).v();
    const mpz_class step = Value(role1.fAddGold, role1.nAddGoldLevel).v();
    std::vector<int> bought;
    MessageCenter::RegisterListener(MessageType::Main_Role_Buy,
                                    DelMessageDelivery(this, 3, [&](const KeyValueUpdate* kv) {
                                        auto role = kv ? kv->ValueAs<const RoleInfo*>() : nullptr;
                                        // A message without a role is recorded as -1, so a wrong
                                        // payload shows up in the comparison below and is not
                                        // passed over.
                                        bought.push_back(role ? (*role)->nLevel : -1);
                                    }));
    // The price grows by `step` with each purchase: the first costs base, the second base + step.
    // Together that is 2 * base + step, so two taps leave exactly 0 gold, and the next price is
    // base + 2 * step.
    PlayerData::Instance().SetGold(base * 2 + step);
    TapControl("Main_View/Content/1/Btn_Buy");
    TapControl("Main_View/Content/1/Btn_Buy");
    EXPECT_EQ(bought, (std::vector<int>{1, 1}));
    EXPECT_EQ(PlayerData::Instance().Gold(), 0);
    EXPECT_EQ(PlayerData::Instance().GetRoleClickInfo(role1).Gold, mpz_class(base + 2 * step).get_str());
    EXPECT_EQ(Price(1), Value(base + 2 * step).ValueToString());
    EXPECT_EQ(Tips(), (std::vector<std::string>{"购买角色成功！", "购买角色成功！"}));
    EXPECT_TRUE(Greyed(1));
}

TEST_F(UIRoleItemTest, RefusalsForGoldShowATipEachAndOpenTheGoldOfferEveryThirdTime) {
    Constants::Ad_GoldCondition = 3;
    PlayerData::Instance().SetGold(0);
    // Offers are counted from the log lines that name the gold offer, so the count covers the
    // whole test and does not drop when the screen closes.
    auto offers = [this] {
        int n = 0;
        for (const std::string& line : logLines) n += line.find("uiName: Main_AdGold") != std::string::npos;
        return n;
    };
    const std::vector<std::string> variants = RoleShopRules::TipVariants(Constants::Tips_NeedMoreGold);
    for (int tap = 1; tap <= 4; ++tap) {
        TapControl("Main_View/Content/1/Btn_Buy");
        // With the condition at 3, the first two taps open nothing, the third opens the offer, and
        // the fourth must not open another, so the total stays at 1.
        EXPECT_EQ(offers(), tap >= 3 ? 1 : 0) << "tap " << tap;
    }
    std::vector<std::string> tips = Tips();
    // The four taps together take less time than a tip stays up, so all four tips are still there
    // to be read.
    ASSERT_EQ(tips.size(), 4u);
    for (const std::string& tip : tips)
        EXPECT_NE(std::find(variants.begin(), variants.end(), tip), variants.end()) << tip;
    // The counter starts over when the offer opens: four refusals leave 1, the one tap made after
    // the third.
    EXPECT_EQ(PlayerData::Instance().nClickNoGold, 1);
    // Tips go by themselves after their three seconds.
    Step(3.2f);
    EXPECT_TRUE(Tips().empty());
}

TEST_F(UIRoleItemTest, TapsOnLockedOrNotYetBuyableEntriesDoNothing) {
    Unlock(2);  // role 2 unlocked but buyable only later
    ASSERT_EQ(Item(2)->State(), EM_UIRoleState::NotBuy);
    // Far more gold than needed, so that only the state of the entry can be the reason for a
    // refusal.
    PlayerData::Instance().SetGold(mpz_class("1000000000"));
    // The handlers are called directly and not through a tap. That way the handler's own check of
    // the state is tested, whatever the button's visibility would let through.
    Item(2)->OnBtnClickBuyPerson();
    Item(3)->OnBtnClickBuyPerson();
    Item(3)->OnBtnClickShowRole();
    EXPECT_EQ(PlayerData::Instance().Gold(), mpz_class("1000000000"));
    EXPECT_TRUE(Tips().empty());
    EXPECT_FALSE(manager->CheckViewIsShowByName("Main_Role"));
    // The preview of an unlocked entry opens the card for that role.
    TapControl("Main_View/Content/2/Img_Role");
    EXPECT_TRUE(manager->CheckViewIsShowByName("Main_Role"));
    EXPECT_EQ(TextOf("Main_Role/Text_Name"), "2级 " + CTBLInfo::Instance().GetRoleInfo(2)->strName);
    EXPECT_FALSE(ActiveAt("Main_Role/Img_New")) << "the banner is for new levels only";
}

}  // namespace
}  // namespace game::testing
