/*
 * Checks two battle rules row by row: how monster-group text is read into waves, and how a
 * player's level lists and selection change when a battle ends. Each row's text or label is
 * streamed into its checks, so a failure names the row it came from. The two tests share no state.
 */
#include <gtest/gtest.h>

#include "game/world/BattleRules.h"
#include "game/world/MonsterGroup.h"

namespace game {
namespace {

TEST(MonsterGroupTest, ReadsWavesAndNamesTheBadPiece) {
    struct Case {
        const char* text;
        std::vector<size_t> sizes;  // enemies per wave; empty: refused
        // Looked for as a substring of the message, and only in rows that are refused.
        const char* error;
    };
    // A semicolon parts waves and a bar parts enemies, so the first row gives 2 and 2. A trailing
    // semicolon still opens a wave: "1,0,10;" is refused at wave 2, enemy 1.
    const Case cases[] = {
        {"1,-2,30|1,2,30;2,0,20|1,3,25", {2, 2}, ""},
        {"\"1,0,10\"", {1}, ""},
        {"1,0,10;", {}, "wave 2, enemy 1"},
        {"1,0,10|1,0", {}, "wave 1, enemy 2"},
        {"1,x,10", {}, "wave 1, enemy 1"},
        {"", {}, "is empty"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto waves = ParseMonsterGroup(c.text, &error);
        EXPECT_EQ(waves.has_value(), !c.sizes.empty()) << c.text;
        if (!waves) {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
            continue;
        }
        std::vector<size_t> sizes;
        for (const auto& w : *waves) sizes.push_back(w.size());
        EXPECT_EQ(sizes, c.sizes) << c.text;
    }
    // Three different numbers, so that a mix-up of type, x and z would show.
    const auto waves = ParseMonsterGroup("2,-3,24");
    ASSERT_TRUE(waves);
    EXPECT_EQ((*waves)[0][0].type, 2);
    EXPECT_EQ((*waves)[0][0].x, -3);
    EXPECT_EQ((*waves)[0][0].z, 24);
}

TEST(BattleRulesTest, LevelListsAfterABattle) {
    struct Case {
        const char* what;
        std::vector<int> pass, unlock;
        int next;
        bool victory;
        std::vector<int> passAfter, unlockAfter;
        int selected;
    };
    // The selection ends on the last unlocked level, won or not: 100103 in the second row. Neither
    // list gains a duplicate, and a next level of 0 unlocks nothing.
    const Case cases[] = {
        {"first victory", {}, {100101}, 100102, true, {100101}, {100101, 100102}, 100102},
        {"cleared before",
         {100101},
         {100101, 100102, 100103},
         100102,
         true,
         {100101},
         {100101, 100102, 100103},
         100103},
        {"no next level", {}, {100101}, 0, true, {100101}, {100101}, 100101},
        {"next already unlocked", {}, {100101, 100102}, 100102, true, {100101}, {100101, 100102}, 100102},
        {"retreat", {}, {100101, 100102}, 100102, false, {}, {100101, 100102}, 100102},
        {"empty unlock list keeps the selection", {}, {}, 0, false, {}, {}, 100101},
    };
    for (const Case& c : cases) {
        PlayerInfo player;
        player.listPassLevel = c.pass;
        player.listUnlockLevel = c.unlock;
        player.nCurSelectLevel = 100101;
        SceneLevelInfo level;
        level.nId = 100101;
        level.nNextScene = c.next;
        SettleLevelLists(player, level, c.victory);
        EXPECT_EQ(player.listPassLevel, c.passAfter) << c.what;
        EXPECT_EQ(player.listUnlockLevel, c.unlockAfter) << c.what;
        EXPECT_EQ(player.nCurSelectLevel, c.selected) << c.what;
    }
}

}  // namespace
}  // namespace game
