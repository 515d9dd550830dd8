/*
 * Checks the strings shown on a role card: plain numbers, the name with its level, the stat lines
 * and the old-to-new lines of a level-up. Roles are built by hand, and a stat is a number together
 * with a unit level.
 */
#include "game/screens/RoleCardTexts.h"

#include <gtest/gtest.h>

#include "tests/game/player/PlayerTestWorld.h"

namespace game {
namespace {

TEST(RoleCardTextsTest, FloatsInShortestForm) {
    struct Case {
        float value;
        const char* text;
    };
    // Trailing zeros are dropped. Seven digits still print in full, while nine switch to an
    // exponent and are rounded to 1.234568e+08.
    const Case cases[] = {
        {3.0f, "3"}, {12.5f, "12.5"}, {0.1f, "0.1"}, {1234567.0f, "1234567"}, {123456789.0f, "1.234568e+08"}};
    for (const Case& c : cases) EXPECT_EQ(RoleCardTexts::ShortFloat(c.value), c.text);
}

TEST(RoleCardTextsTest, CardTexts) {
    RoleInfo a;
    a.nLevel = 4;
    a.strName = "小骑士";
    a.fHp = 120;
    a.fAtk = 15.5f;
    RoleInfo b = a;
    b.nLevel = 5;
    b.strName = "铁卫";
    b.fHp = 150;
    b.fAtk = 20;
    EXPECT_EQ(RoleCardTexts::Name(b), "5级 铁卫");
    EXPECT_EQ(RoleCardTexts::Attr(a), "生命：120\n攻击：15.5");
    EXPECT_EQ(RoleCardTexts::NewBanner(b), "解锁新宠物\n<size=30>5级 铁卫</size>");
    // Attack comes before hit points here, the reverse of the order in Attr.
    EXPECT_EQ(RoleCardTexts::AddAttr(a, b), "主角属性提升\n等级：4→等级：5\n攻击：15.5→攻击：20\n生命：120→生命：150");
}

using RoleCardUnitsTest = test::PlayerTestWorld;

TEST_F(RoleCardUnitsTest, StatsAboveTheFirstUnitReadInUnitsSoAStrongerRoleNeverReadsSmaller) {
    // Level 9: 3396 hit points; level 10: 6.454 at unit level 2, that is 64540.
    RoleInfo a;
    a.nLevel = 9;
    a.fHp = 3396;
    a.nHpLevel = 1;
    a.fAtk = 339.6f;
    a.nAtkLevel = 1;
    RoleInfo b = a;
    b.nLevel = 10;
    // The bare number falls from 3396 to 6.454 although the stat grows about nineteenfold, so the
    // text needs the unit: 64540 reads 6.5万.
    b.fHp = 6.454f;
    b.nHpLevel = 2;
    b.fAtk = 1664;
    b.nAtkLevel = 3;
    EXPECT_EQ(RoleCardTexts::Attr(b), "生命：6.5万\n攻击：1664.0亿");
    EXPECT_EQ(RoleCardTexts::AddAttr(a, b),
              "主角属性提升\n等级：9→等级：10\n攻击：339.6→攻击：1664.0亿\n生命：3396→生命：6.5万");
}

}  // namespace
}  // namespace game
