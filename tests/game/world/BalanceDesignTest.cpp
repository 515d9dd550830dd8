#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/screens/BattleAdvice.h"
#include "game/tables/CTBLInfo.h"
#include "game/world/BalanceDesignCheck.h"
#include "game/world/BattleOdds.h"

namespace game {
namespace {

// Three roles whose worth grows 1.9x a level (hit points and attack both 1.9x, one attack a
// second), two weapons, and two levels: one designed for role 2 with weapon 1, one for role 3.
const char* const kRoles =
    "roles\ntypes\nLevel\tBaseGold\tBaseGoldLevel\tAddGold\tAddGoldLevel\tHp\tHpLevel\tAtk\tAtkLevel\tAtkSpeed\n"
    "1\t8\t1\t5\t1\t200\t1\t20\t1\t1\n"
    "2\t264\t1\t31\t1\t380\t1\t38\t1\t1\n"
    "3\t607\t1\t42\t1\t722\t1\t72\t1\t1\n";
const char* const kWeapons =
    "weapons\ntypes\nID\tName\tPriceType\tPrice\tAddAtk\tAtkLevel\n"
    "1\tWood\t1\t0\t1\t1\n"
    "2\tIron\t1\t50\t3000\t1\n";
const char* const kLevelsHead =
    "levels\ntypes\nId\tAreaId\tMonsterLevel\tSceneName\tMonsterGroup\tPersonNum\tDesignRole\tDesignWeapon\n";

class BalanceDesign : public ::testing::Test {
protected:
    static void Load(CTBLInfo& t, const std::string& roles, const std::string& levels) {
        t.LoadTBLByContent(roles, [&t](CTBLLoader& l) { t.LoadRoleInfo(l); });
        t.LoadTBLByContent(kWeapons, [&t](CTBLLoader& l) { t.LoadWeaponInfo(l); });
        t.LoadTBLByContent(std::string(kLevelsHead) + levels, [&t](CTBLLoader& l) { t.LoadSceneLevelInfo(l); });
    }
    void Load(const std::string& roles, const std::string& levels) { Load(t, roles, levels); }
    static std::vector<std::string> Problems(const CTBLInfo& t) {
        std::vector<std::string> out;
        for (const TableProblem& p : CheckBalanceDesign(t)) out.push_back(p.message);
        return out;
    }
    CTBLInfo t;
};

bool Mentions(const std::vector<std::string>& problems, const std::string& text) {
    for (const std::string& p : problems)
        if (p.find(text) != std::string::npos) return true;
    return false;
}

TEST_F(BalanceDesign, OddsRiseWithTheRoleLevelAndTheWeaponsAndNameWhatWouldWin) {
    Load(kRoles, "100101\t1001\t2\t1-1\t1,0,20|1,0,24\t1\t0\t0\n");
    const SceneLevelInfo& level = *t.GetSceneLevelInfo(100101);
    const double low = OddsOf(t, level, 1, {1}).Ratio();
    const double mid = OddsOf(t, level, 2, {1}).Ratio();
    const double armed = OddsOf(t, level, 2, {1, 2}).Ratio();
    EXPECT_LT(low, mid);
    EXPECT_LT(mid, armed);
    // Two enemies of level 2 against a hero and a partner of level 2: an even fight.
    EXPECT_NEAR(mid, 1.0, 0.02);
    EXPECT_EQ(NeededHeroLevel(t, level, {1}), 2);
    EXPECT_EQ(HelpingWeapon(t, level, 1, {1}), 2);
    EXPECT_EQ(HelpingWeapon(t, level, 1, {1, 2}), 0);
}

TEST_F(BalanceDesign, ABlowCountsNoMoreThanTheSturdiestEnemysHitPoints) {
    Load(kRoles, "100101\t1001\t2\t1-1\t1,0,20|1,0,24\t1\t0\t0\n");
    const SceneLevelInfo& level = *t.GetSceneLevelInfo(100101);
    // Weapon 2 lifts the hero's 38 attack far past the enemies' 380 hit points: with or without
    // the first weapon on top, each blow is one kill, and the odds are those of a hero whose
    // attack is 380 (a weapon bought far ahead must not promise a fight it cannot win).
    const double armed = OddsOf(t, level, 2, {2}).Ratio();
    EXPECT_DOUBLE_EQ(OddsOf(t, level, 2, {1, 2}).Ratio(), armed);
    const double killPerBlow = std::sqrt(380.0 * 380.0) + std::sqrt(380.0 * 38.0);
    EXPECT_NEAR(armed * LevelStrength(t, level), killPerBlow, 1e-6);
}

TEST_F(BalanceDesign, ASoundTableHasNoProblemAndEachFaultIsNamed) {
    Load(kRoles,
         "100101\t1001\t1\t1-1\t1,0,20|1,0,24\t1\t2\t1\n"
         "100102\t1001\t2\t1-2\t1,0,20|1,0,24\t1\t3\t1\n");
    EXPECT_EQ(Problems(t), std::vector<std::string>{});

    // Level 2 bought eight times (264 + 8 x 60) costs more than level 3 (607); level 3's base
    // under level 2's; a level its design cannot win, one the role level hardly matters for, and
    // a last level nobody can win.
    const std::string faulty =
        "roles\ntypes\nLevel\tBaseGold\tBaseGoldLevel\tAddGold\tAddGoldLevel\tHp\tHpLevel\tAtk\tAtkLevel\tAtkSpeed\n"
        "1\t8\t1\t5\t1\t200\t1\t20\t1\t1\n"
        "2\t264\t1\t60\t1\t380\t1\t38\t1\t1\n"
        "3\t250\t1\t70\t1\t722\t1\t72\t1\t1\n";
    CTBLInfo broken;
    Load(broken, faulty,
         "100101\t1001\t3\t1-1\t1,0,20|1,0,24|1,0,28\t1\t2\t1\n"
         "100102\t1001\t1\t1-2\t1,0,20\t0\t3\t2\n"
         "100103\t1001\t3\t1-3\t1,0,20|1,0,22|1,0,24|1,0,26|1,0,28|1,0,30;1,0,20|1,0,22|1,0,24|1,0,26|1,0,28|1,0,30;1,"
         "0,20|1,0,22|1,0,24|1,0,26|1,0,28|1,0,30\t0\t0\t0\n");
    const std::vector<std::string> problems = Problems(broken);
    EXPECT_TRUE(Mentions(problems, "level 2 against 3: bought 8 times it costs 744")) << problems.size();
    EXPECT_TRUE(Mentions(problems, "level 2 against 3: BaseGold falls"));
    EXPECT_TRUE(Mentions(problems, "level 1-1 (100101): role 2 with weapon 1 has odds"));
    EXPECT_TRUE(Mentions(problems, "level 1-2 (100102): one role level below its design it still has odds"));
    EXPECT_TRUE(Mentions(problems, "the last level 1-3 has odds"));
}

TEST(BattleAdviceTest, FillTipPutsTheFiguresAndLineBreaksIn) {
    EXPECT_EQ(FillTip("我方战力 {0} / 推荐战力 {1}", "19.1万", "1.9万"), "我方战力 19.1万 / 推荐战力 1.9万");
    EXPECT_EQ(FillTip("敌人太强了！\\n英雄合成到{0}级再来", "12"), "敌人太强了！\n英雄合成到12级再来");
    EXPECT_EQ(FillTip("{0}{0}", "a"), "aa");
    EXPECT_EQ(FillTip("no figures", "a", "b"), "no figures");
}

}  // namespace
}  // namespace game
