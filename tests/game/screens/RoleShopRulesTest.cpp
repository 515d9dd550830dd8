#include "game/screens/RoleShopRules.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/game/player/PlayerTestWorld.h"

namespace game {
namespace {

using RoleShopRulesTest = test::PlayerTestWorld;

// The last two arguments form the price increment, a number and its unit level; their defaults
// serve the tests that do not look at prices.
RoleInfo Role(int level, int buyLevel, float addGold = 0, int addLevel = 1) {
    RoleInfo r;
    r.nLevel = level;
    r.nBuyPersonLevel = buyLevel;
    r.fAddGold = addGold;
    r.nAddGoldLevel = addLevel;
    return r;
}

TEST_F(RoleShopRulesTest, EntryStateFollowsTheUnlockLevel) {
    // Role 6, buyable once level 8 is reached.
    const RoleInfo role = Role(6, 8);
    struct Case {
        int unlock;
        EM_UIRoleState state;
    };
    // Locked below the role's own level 6, visible but not for sale at 6 and 7, for sale from 8
    // on. The rows 5, 6 and 7, 8 hold both edges.
    const Case cases[] = {
        {1, EM_UIRoleState::Lock},   {4, EM_UIRoleState::Lock}, {5, EM_UIRoleState::Lock}, {6, EM_UIRoleState::NotBuy},
        {7, EM_UIRoleState::NotBuy}, {8, EM_UIRoleState::Buy},  {68, EM_UIRoleState::Buy},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoleShopRules::GetRoleItemState(role, c.unlock), c.state) << "unlock level " << c.unlock;
    // A role buyable from its own level skips NotBuy.
    EXPECT_EQ(RoleShopRules::GetRoleItemState(Role(1, 1), 1), EM_UIRoleState::Buy);
}

TEST_F(RoleShopRulesTest, PriceRisesByTheSameIncrementEachTime) {
    // 1.5 at unit level 2 is 15000 gold.
    const RoleInfo role = Role(3, 3, 1.5f, 2);
    // The increment is added, not compounded: 200 + 15000 = 15200, then 15200 + 15000 = 30200.
    mpz_class price = 200;
    price = RoleShopRules::NextPrice(price, role);
    EXPECT_EQ(price, 15200);
    price = RoleShopRules::NextPrice(price, role);
    EXPECT_EQ(price, 30200);
    // Prices far beyond 64 bits keep every digit.
    mpz_class huge("123456789012345678901234567890");
    EXPECT_EQ(RoleShopRules::NextPrice(huge, Role(1, 1, 2.0f, 1)), mpz_class("123456789012345678901234567892"));
}

TEST_F(RoleShopRulesTest, RefusalsOpenTheOfferEveryNthTap) {
    // The caller holds the counter, which starts over at each opening: taps 3 and 6 open the offer
    // and tap 7 leaves it at 1.
    int counter = 0;
    std::vector<bool> opened;
    for (int tap = 0; tap < 7; ++tap) opened.push_back(RoleShopRules::CountRefusal(counter, 3));
    EXPECT_EQ(opened, (std::vector<bool>{false, false, true, false, false, true, false}));
    EXPECT_EQ(counter, 1);
    // A condition of 1 (or a broken 0) opens the offer at every refusal.
    int every = 0;
    EXPECT_TRUE(RoleShopRules::CountRefusal(every, 1));
    EXPECT_TRUE(RoleShopRules::CountRefusal(every, 0));
}

TEST_F(RoleShopRulesTest, TipVariantsDropEmptyPiecesAndAnEmptySettingGivesNoTip) {
    // Four separators make five pieces, three of them empty, so two remain.
    EXPECT_EQ(RoleShopRules::TipVariants("金币不足|||快去合成吧|"),
              (std::vector<std::string>{"金币不足", "快去合成吧"}));
    engine::Random random(7);
    EXPECT_EQ(RoleShopRules::PickVariant("", random), "");
    EXPECT_EQ(RoleShopRules::PickVariant("||", random), "");
    std::set<std::string> seen;
    // The fixed seed makes the 200 draws repeatable; the set proves that each variant can come up
    // and that nothing else does.
    for (int i = 0; i < 200; ++i) seen.insert(RoleShopRules::PickVariant("甲|乙|丙", random));
    EXPECT_EQ(seen, (std::set<std::string>{"甲", "乙", "丙"}));
}

TEST_F(RoleShopRulesTest, TheStripCentresTheNewestBuyableEntry) {
    // Roles 1-2 buyable from the start, 3 from level 5, 4 from level 9.
    const std::vector<RoleInfo> roles{Role(1, 1), Role(2, 1), Role(3, 5), Role(4, 9)};
    struct Case {
        int unlock, newest;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{4, 2}, Case{5, 3}, Case{8, 3}, Case{9, 4}, Case{68, 4}})
        EXPECT_EQ(RoleShopRules::NewestBuyable(roles, c.unlock), c.newest) << c.unlock;
    EXPECT_EQ(RoleShopRules::NewestBuyable({Role(1, 3)}, 2), 0);

    // Entries 100 wide in a view 400 wide; a list of 68 entries is 6800 wide.
    EXPECT_FLOAT_EQ(RoleShopRules::ScrollToShow(0, 100, 400, 6800), 0.0f);            // held at the start
    EXPECT_FLOAT_EQ(RoleShopRules::ScrollToShow(4300, 4400, 400, 6800), 0.6484375f);  // 4350 in the middle
    EXPECT_FLOAT_EQ(RoleShopRules::ScrollToShow(6700, 6800, 400, 6800), 1.0f);        // held at the end
    EXPECT_FLOAT_EQ(RoleShopRules::ScrollToShow(100, 200, 400, 300), 0.0f);           // a list that fits
    EXPECT_FALSE(RoleShopRules::CanScroll(2));
    EXPECT_TRUE(RoleShopRules::CanScroll(3));
}

}  // namespace
}  // namespace game
