/*
 * Checks that RepairSaveRecord brings a PlayerInfo within given limits in place and returns one
 * entry for each change it reports. Hand-written cases start from a sound record, damage one
 * thing, and compare both the reported member and the repaired value. A randomized test then sends
 * repaired records through the writer and the reader and expects the same record back. A second
 * repair that reports nothing is the common sign that the first one finished its work.
 */
#include "game/player/SaveRecordRepair.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>

#include "game/player/SaveRecordReader.h"
#include "game/player/SaveRecordWriter.h"

namespace game {
namespace {

// Tables of three weapons (1, 2, 5) and two battle levels.
SaveRecordLimits SmallTables() {
    // Weapons and levels are given as predicates because their ids have gaps: 3 and 4 are not
    // weapons although 5 is. The guide bound is inclusive, so step 12 stays and 13 becomes 12. The
    // top role level of 68 expected below is not set here.
    SaveRecordLimits l;
    l.isWeapon = [](int id) { return id == 1 || id == 2 || id == 5; };
    l.isLevel = [](int id) { return id == 100101 || id == 100102; };
    l.nGuideSteps = 12;
    return l;
}

// A record the repair has nothing to say about: thirty empty slots, 0 meaning empty, and defaults
// elsewhere. The slots are filled in here because the repair pads a shorter list, which would
// upset a comparison with a copy taken beforehand.
PlayerInfo Sound() {
    PlayerInfo p;
    p.listExistRole.assign(30, 0);
    return p;
}

// The values sit at the edges of what is allowed, such as level 68 and a 30-digit Gold. The
// comparison with the copy catches a change that was made but not reported.
TEST(SaveRecordRepair, ASoundRecordIsLeftAlone) {
    PlayerInfo p = Sound();
    p.Gold = "123456789012345678901234567890";
    p.listWeapon = {1, 5};
    p.nWeapon = 5;
    // Weapon 2 is not in listWeapon, yet its advert counts stay: the weapon has to exist in the
    // table, not be owned.
    p.dicWeaponClick = {{"2", {2, 3}}};
    p.dicRoleClick = {{"4", {4, "900"}}};
    p.listExistRole[3] = 68;
    p.nRoleUnlockLevel = 68;
    p.listUnlockLevel = {100101, 100102};
    p.nCurSelectLevel = 100102;
    PlayerInfo before = p;
    EXPECT_TRUE(RepairSaveRecord(p, SmallTables()).empty());
    EXPECT_EQ(p, before);
}

// Each case pairs a function that damages a sound record with one that checks the outcome. Only
// the first repair is compared by name, so further repairs may follow it.
TEST(SaveRecordRepair, EachMemberIsBroughtWithinTheTables) {
    struct Case {
        const char* what;
        void (*damage)(PlayerInfo&);
        void (*expect)(const PlayerInfo&);
        const char* member;  // the first repair names it
    };
    const Case cases[] = {
        {"negative gold", [](PlayerInfo& p) { p.Gold = "-5"; }, [](const PlayerInfo& p) { EXPECT_EQ(p.Gold, "0"); },
         "Gold"},
        {"negative stone", [](PlayerInfo& p) { p.Stone = -1; }, [](const PlayerInfo& p) { EXPECT_EQ(p.Stone, 0); },
         "Stone"},
        {"unlock level 0", [](PlayerInfo& p) { p.nRoleUnlockLevel = 0; },
         [](const PlayerInfo& p) { EXPECT_EQ(p.nRoleUnlockLevel, 1); }, "nRoleUnlockLevel"},
        {"unlock level 999", [](PlayerInfo& p) { p.nRoleUnlockLevel = 999; },
         [](const PlayerInfo& p) { EXPECT_EQ(p.nRoleUnlockLevel, 68); }, "nRoleUnlockLevel"},
        {"40 slots: the roles beyond 30 become captives",
         [](PlayerInfo& p) {
             // Slot 35 lies past the 30 that are kept, so its role 7 moves to listCaptureRole; the
             // empty slots cut off with it leave no captive.
             p.listExistRole.assign(40, 0);
             p.listExistRole[35] = 7;
         },
         [](const PlayerInfo& p) {
             EXPECT_EQ(p.listExistRole.size(), 30u);
             EXPECT_EQ(p.listCaptureRole, std::vector<int>{7});
         },
         "listExistRole"},
        {"slot levels outside 0..68",
         [](PlayerInfo& p) {
             // A slot below 0 becomes empty, while one above the top level is lowered to it, so 70
             // becomes 68.
             p.listExistRole[0] = -2;
             p.listExistRole[1] = 70;
         },
         [](const PlayerInfo& p) {
             EXPECT_EQ(p.listExistRole[0], 0);
             EXPECT_EQ(p.listExistRole[1], 68);
         },
         "listExistRole"},
        {"captives of no level",
         [](PlayerInfo& p) {
             // Unlike slots, captives have no empty value, so 0 and -1 are removed. The 99 is
             // lowered to 68 and the order is kept.
             p.listCaptureRole = {0, 3, -1, 99};
         },
         [](const PlayerInfo& p) {
             EXPECT_EQ(p.listCaptureRole, (std::vector<int>{3, 68}));
         },
         "listCaptureRole"},
        {"a price record without a price (it would sell for 0)",
         [](PlayerInfo& p) {
             p.dicRoleClick = {{"1", {}}};
         },
         [](const PlayerInfo& p) { EXPECT_TRUE(p.dicRoleClick.empty()); }, "dicRoleClick.1.Gold"},
        {"a price record of another level",
         [](PlayerInfo& p) {
             // The key decides and the stored level follows it: under "3" the 9 becomes 3, and the
             // price of 50 survives.
             p.dicRoleClick = {{"3", {9, "50"}}};
         },
         [](const PlayerInfo& p) {
             EXPECT_EQ(p.dicRoleClick[0].second, (RoleClickInfo{3, "50"}));
         },
         "dicRoleClick.3.nLevel"},
        {"a price of a level no role has",
         [](PlayerInfo& p) {
             // A slot above 68 is lowered, but a price entry above it is dropped whole.
             p.dicRoleClick = {{"69", {69, "50"}}};
         },
         [](const PlayerInfo& p) { EXPECT_TRUE(p.dicRoleClick.empty()); }, "dicRoleClick.69"},
        {"unknown and doubled weapons",
         [](PlayerInfo& p) {
             // The unknown 9 and the second 2 go, and weapon 1 is added although the list lacked
             // it, giving 1, 2.
             p.listWeapon = {2, 9, 2};
         },
         [](const PlayerInfo& p) {
             EXPECT_EQ(p.listWeapon, (std::vector<int>{1, 2}));
         },
         "listWeapon"},
        {"carrying a weapon not owned", [](PlayerInfo& p) { p.nWeapon = 5; },
         [](const PlayerInfo& p) { EXPECT_EQ(p.nWeapon, 1); }, "nWeapon"},
        {"advert counts of an unknown weapon",
         [](PlayerInfo& p) {
             p.dicWeaponClick = {{"9", {9, 1}}};
         },
         [](const PlayerInfo& p) { EXPECT_TRUE(p.dicWeaponClick.empty()); }, "dicWeaponClick.9"},
        {"a negative advert count",
         [](PlayerInfo& p) {
             p.dicWeaponClick = {{"2", {2, -4}}};
         },
         [](const PlayerInfo& p) { EXPECT_EQ(p.dicWeaponClick[0].second.nCount, 0); }, "dicWeaponClick.2.nCount"},
        {"no unlocked level", [](PlayerInfo& p) { p.listUnlockLevel = {7}; },
         [](const PlayerInfo& p) { EXPECT_EQ(p.listUnlockLevel, std::vector<int>{100101}); }, "listUnlockLevel"},
        {"a selected level that is locked", [](PlayerInfo& p) { p.nCurSelectLevel = 100102; },
         [](const PlayerInfo& p) { EXPECT_EQ(p.nCurSelectLevel, 100101); }, "nCurSelectLevel"},
        {"acceleration counters", [](PlayerInfo& p) { p.nAccComposeCount = 9; },
         [](const PlayerInfo& p) { EXPECT_EQ(p.nAccComposeCount, 4); }, "nAccComposeCount"},
        {"acceleration of INT_MIN seconds", [](PlayerInfo& p) { p.nAccComposeTimeSec = INT_MIN; },
         [](const PlayerInfo& p) { EXPECT_EQ(p.nAccComposeTimeSec, 0); }, "nAccComposeTimeSec"},
        {"a guide step past the guide", [](PlayerInfo& p) { p.nGuideStepIndex = 40; },
         [](const PlayerInfo& p) { EXPECT_EQ(p.nGuideStepIndex, 12); }, "nGuideStepIndex"},
    };
    for (const Case& c : cases) {
        PlayerInfo p = Sound();
        c.damage(p);
        std::vector<SaveRepair> repairs = RepairSaveRecord(p, SmallTables());
        ASSERT_FALSE(repairs.empty()) << c.what;
        EXPECT_EQ(repairs[0].member, c.member) << c.what;
        c.expect(p);
        // Mending one member must not leave another out of bounds, so a second pass has to find
        // nothing.
        EXPECT_TRUE(RepairSaveRecord(p, SmallTables()).empty()) << c.what << ": a repaired record is sound";
    }
}

// Every counter's bound at both ends: the value beyond it and what it becomes.
TEST(SaveRecordRepair, EveryCounterIsHeldToItsBounds) {
    using P = PlayerInfo;
    // The pointer to member lets one loop set and read back whichever counter a row names.
    const struct {
        const char* member;
        int P::*field;
        int value;
        int becomes;
    } cases[] = {
        {"Stone", &P::Stone, -1, 0},
        {"Stone", &P::Stone, INT_MAX, SaveBounds::kMaxStone},
        {"nRoleUnlockLevel", &P::nRoleUnlockLevel, 0, 1},
        {"nRoleUnlockLevel", &P::nRoleUnlockLevel, 69, 68},
        {"nAccComposeCount", &P::nAccComposeCount, -1, 0},
        {"nAccComposeCount", &P::nAccComposeCount, 5, SaveBounds::kMaxAdCount},
        {"nAccAttackCount", &P::nAccAttackCount, -3, 0},
        {"nAccAttackCount", &P::nAccAttackCount, 9, SaveBounds::kMaxAdCount},
        {"nAccComposeTimeSec", &P::nAccComposeTimeSec, -1, 0},
        {"nAccComposeTimeSec", &P::nAccComposeTimeSec, SaveBounds::kMaxAccSeconds + 1, SaveBounds::kMaxAccSeconds},
        {"nAccAttackTimeSec", &P::nAccAttackTimeSec, INT_MIN, 0},
        {"nAccAttackTimeSec", &P::nAccAttackTimeSec, INT_MAX, SaveBounds::kMaxAccSeconds},
        {"nGuideStepIndex", &P::nGuideStepIndex, -1, 0},
        {"nGuideStepIndex", &P::nGuideStepIndex, 13, 12},
    };
    for (const auto& c : cases) {
        PlayerInfo p = Sound();
        p.*c.field = c.value;
        std::vector<SaveRepair> repairs = RepairSaveRecord(p, SmallTables());
        // Exactly one repair is expected, so holding one counter to its bound must not disturb any
        // other member. Its before text is the damaged value in decimal.
        ASSERT_EQ(repairs.size(), 1u) << c.member << " " << c.value;
        EXPECT_EQ(repairs[0].member, c.member);
        EXPECT_EQ(repairs[0].before, std::to_string(c.value));
        EXPECT_EQ(p.*c.field, c.becomes) << c.member << " " << c.value;
    }
    // Gold and prices beyond their digits, advert counts beyond theirs.
    PlayerInfo p = Sound();
    // A 1 followed by kMaxGoldDigits zeros is one digit too long and becomes all nines, the
    // largest number that fits. With a limit of 3, "1000" would become "999".
    p.Gold = "1" + std::string(SaveBounds::kMaxGoldDigits, '0');
    p.listWeapon = {1, 2};
    p.dicWeaponClick = {{"2", {2, SaveBounds::kMaxWeaponAdverts + 1}}};
    RepairSaveRecord(p, SmallTables());
    EXPECT_EQ(p.Gold, std::string(SaveBounds::kMaxGoldDigits, '9'));
    EXPECT_EQ(p.dicWeaponClick[0].second.nCount, SaveBounds::kMaxWeaponAdverts);
}

// The list grows from 3 to 30 slots with the existing roles in place. Callers read an empty result
// as an undamaged record, so the padding must not be reported.
TEST(SaveRecordRepair, AShortSlotListIsFilledWithoutARepair) {
    PlayerInfo p;
    p.listExistRole = {3, 0, 2};
    EXPECT_TRUE(RepairSaveRecord(p, SmallTables()).empty());
    ASSERT_EQ(p.listExistRole.size(), 30u);
    EXPECT_EQ(p.listExistRole[2], 2);
}

// Property: whatever a record holds, once repaired it is written as a text the reader takes
// whole, reads back as the same record, and needs no second repair.
TEST(SaveRecordRepair, WhatTheGameWritesItsReaderAccepts) {
    // The fixed seed makes a failing round repeatable, though only with the same standard library,
    // since the distributions are not specified to the exact value.
    std::mt19937 rng(20261223);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // Plain draws over the whole int range would hardly ever hit a valid id. The narrower ranges
    // cover the values around 0, the role levels up to 68 and past it, and the level ids 100101
    // and 100102.
    auto anyInt = [&]() {
        switch (pick(0, 3)) {
            case 0: return pick(-3, 3);
            case 1: return pick(0, 200);
            case 2: return pick(100000, 100200);
            default: return pick(INT_MIN, INT_MAX);
        }
    };
    auto ints = [&]() {
        // Lengths from 0 to 45 fall on both sides of the 30 slots, so lists are padded in some
        // rounds and cut in others.
        std::vector<int> v(static_cast<size_t>(pick(0, 45)));
        for (int& x : v) x = anyInt();
        return v;
    };
    auto date = [&]() {
        // Days stop at 28 so that every month has them; otherwise a draw such as 30 February would
        // leave no date to dereference.
        return *engine::DateTime::FromCivil(
            {pick(1, 9999), pick(1, 12), pick(1, 28), pick(0, 23), pick(0, 59), pick(0, 59)});
    };
    // The picks below use 0 to 5, the indexes of these six texts, so a text added here needs both
    // picks widened.
    const char* golds[] = {"0", "-12", "007", "150", "99999999999999999999999999", "+4"};
    for (int round = 0; round < 2000; ++round) {
        PlayerInfo p;
        p.Gold = golds[pick(0, 5)];
        p.Stone = anyInt();
        p.nWeapon = anyInt();
        p.listWeapon = ints();
        for (int n = pick(0, 4); n > 0; --n) {
            // Half of the keys get an "x" and are not numbers. The id inside the entry is drawn
            // separately, so it usually disagrees with the key.
            int id = anyInt();
            p.dicWeaponClick.emplace_back(pick(0, 1) ? std::to_string(id) : "x" + std::to_string(id),
                                          WeaponClickInfo{anyInt(), anyInt()});
        }
        p.nRoleUnlockLevel = anyInt();
        for (int n = pick(0, 4); n > 0; --n)
            p.dicRoleClick.emplace_back(std::to_string(anyInt()), RoleClickInfo{anyInt(), golds[pick(0, 5)]});
        p.listExistRole = ints();
        p.listCaptureRole = ints();
        p.timeOfflineData = date();
        p.timeAccCompose = date();
        p.nAccComposeCount = anyInt();
        p.nAccComposeTimeSec = anyInt();
        p.nAccAttackTimeSec = anyInt();
        p.listUnlockLevel = ints();
        p.listPassLevel = ints();
        p.nCurSelectLevel = anyInt();
        p.nGuideStepIndex = anyInt();
        p.bGuideFinish = pick(0, 1);

        // The repair has to come before the write, because the round trip is promised for repaired
        // records, not for the raw random ones.
        RepairSaveRecord(p, SmallTables());
        const std::string text = SaveRecordWriter::Write(p);
        PlayerInfo back;
        // Emptied so that the slots compared below can come only from the text.
        back.listExistRole.clear();
        ASSERT_TRUE(SaveRecordReader::Read(text, back).Ok()) << text;
        // The comparison is with the repaired record, so a value the writer or reader altered on
        // the way would show here.
        ASSERT_EQ(back, p) << text;
        ASSERT_TRUE(RepairSaveRecord(back, SmallTables()).empty()) << text;
    }
}

}  // namespace
}  // namespace game
