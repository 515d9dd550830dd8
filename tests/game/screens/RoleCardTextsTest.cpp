#include "game/screens/RoleCardTexts.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(RoleCardTextsTest, FloatsInShortestForm) {
    struct Case {
        float value;
        const char* text;
    };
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
    EXPECT_EQ(RoleCardTexts::AddAttr(a, b), "主角属性提升\n等级：4→等级：5\n攻击：15.5→攻击：20\n生命：120→生命：150");
}

}  // namespace
}  // namespace game
