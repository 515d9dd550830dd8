// The main state's field rules: which pair merges, what the automatic drop replaces, what a merge
// writes to the save, when merges count toward the airship, and rebuilding the field.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/prefs/PrefStore.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/field/AirshipActive.h"
#include "game/field/PlayerManager.h"
#include "game/field/RoleCompose.h"
#include "tests/game/field/FieldTestWorld.h"

namespace game::test {
namespace {

// Buys a role of `level` through the bus, as the role shop does; the role drops into a random
// empty slot. Returns that slot.
int Buy(MainState& state, int level) {
    const RoleInfo* info = CTBLInfo::Instance().GetRoleInfo(level);
    const size_t before = PlayerManager::Instance().listCompose().size();
    MessageCenter::SendMessage(MessageType::Main_Role_Buy, KeyValueUpdate(MessageType::Main_Role_Buy, info));
    const auto& roster = PlayerManager::Instance().listCompose();
    EXPECT_EQ(roster.size(), before + 1);
    (void)state;
    return roster.back()->nIndex;
}

class MainStateTest : public FieldTest {};

TEST_F(MainStateTest, PairIsTheHighestLevelThenTheEarliestWaitingRoles) {
    SaveField({});
    MainState& state = Enter();
    const int a = Buy(state, 5);
    const int b = Buy(state, 5);
    const int c = Buy(state, 5);
    Play(2.0f);  // every role has dropped and waits
    int one = 0, two = 0;
    ASSERT_TRUE(state.GetComposeIndex(one, two));
    EXPECT_EQ(one, a);
    EXPECT_EQ(two, b);
    EXPECT_NE(two, c);

    const int x = Buy(state, 9);
    const int y = Buy(state, 9);
    // Roles still dropping are not picked.
    ASSERT_TRUE(state.GetComposeIndex(one, two));
    EXPECT_EQ(one, a);
    Play(2.0f);
    ASSERT_TRUE(state.GetComposeIndex(one, two));
    EXPECT_EQ(one, x);
    EXPECT_EQ(two, y);
}

TEST_F(MainStateTest, TopLevelRolesNeverMerge) {
    SaveField({{0, 68}, {5, 68}, {10, 68}});
    Constants::Idle_BattleStartCd = 0.5f;
    MainState& state = Enter();
    Play(5.0f);
    int one = 0, two = 0;
    EXPECT_FALSE(state.GetComposeIndex(one, two));
    EXPECT_EQ(one, MainState::kNoSlot);
    EXPECT_TRUE(state.Merges().empty());
    EXPECT_EQ(Data().listExistRole[0], 68);
    EXPECT_EQ(Data().listExistRole[5], 68);
}

TEST_F(MainStateTest, FullFieldDropReplacesTheLowestSlotBelowTheDropLevel) {
    // Highest level 10 drops level 8; slots 3 and 7 hold lower roles, all others level 9. The drop
    // timer runs out on the first frame and waits for a slot; the restored roles drop for 1.4 s.
    Data().nRoleUnlockLevel = 10;
    Data().listExistRole.assign(30, 9);
    Data().listExistRole[7] = 2;
    Data().listExistRole[3] = 4;
    MainState& state = Enter();
    Play(1.3f);
    RoleCompose* old = state.RoleInSlot(3);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->nLevel, 4);
    engine::Weak<RoleCompose> oldHandle(old);

    Play(0.2f);  // the roles wait now, and the waiting drop takes slot 3 at once
    RoleCompose* dropped = state.RoleInSlot(3);
    ASSERT_NE(dropped, nullptr);
    EXPECT_NE(dropped, old);
    EXPECT_EQ(dropped->nLevel, 8);
    EXPECT_EQ(state.RoleInSlot(7)->nLevel, 2);
    EXPECT_EQ(Data().listExistRole[3], 8);
    // The replaced role earns and counts no more, though it stays visible for half a second.
    ASSERT_TRUE(oldHandle);
    EXPECT_EQ(PlayerManager::Instance().listCompose().size(), 31u);
    Play(0.3f);
    EXPECT_TRUE(oldHandle);
    Play(0.3f);
    EXPECT_FALSE(oldHandle);
    EXPECT_EQ(Data().listExistRole[3], 8);
    EXPECT_EQ(PlayerManager::Instance().listCompose().size(), 30u);
}

TEST_F(MainStateTest, FullFieldWithNothingBelowTheDropLevelWaitsForAFreeSlot) {
    Data().nRoleUnlockLevel = 10;
    Data().listExistRole.assign(30, 9);
    Data().listExistRole[12] = 8;  // at the drop level: not replaced
    Data().listExistRole[20] = 8;
    Constants::Idle_AddPersonCd = 1.0f;
    MainState& state = Enter();
    Play(3.0f);
    EXPECT_EQ(PlayerManager::Instance().listCompose().size(), 30u);
    int one = 0, two = 0;
    ASSERT_TRUE(state.GetComposeIndex(one, two));
    EXPECT_EQ(Data().listExistRole[one], 9);  // the highest pair

    Constants::Idle_BattleStartCd = 0.0f;
    Play(1.0f / 60.0f);  // a merge starts
    Constants::Idle_BattleStartCd = 1000.0f;
    Play(1.2f);  // the two meet; the drop takes the freed slot in the very next frame
    EXPECT_EQ(Data().listExistRole[two], 8);
    EXPECT_EQ(Data().listExistRole[one], 10);
}

TEST_F(MainStateTest, MergeOfSlotsFourAndNineWritesTheSlotListAndSavesANewLevel) {
    SaveField({{4, 3}, {9, 3}});
    Data().nRoleUnlockLevel = 3;
    MainState& state = Enter();
    int unlocks = 0;
    MessageCenter::RegisterListener(MessageType::Main_Role_UnLock,
                                    {&unlocks, 1, [&](const KeyValueUpdate*) { ++unlocks; }});
    Play(2.0f);
    const std::string goldBefore = Data().Gold;
    Constants::Idle_BattleStartCd = 0.5f;
    Play(0.6f);
    ASSERT_EQ(state.Merges().size(), 1u);
    Constants::Idle_BattleStartCd = 1000.0f;
    Play(1.2f);
    EXPECT_TRUE(state.Merges().empty());
    EXPECT_EQ(Data().listExistRole[9], 0);
    EXPECT_EQ(Data().listExistRole[4], 4);
    EXPECT_EQ(state.RoleInSlot(9), nullptr);
    ASSERT_NE(state.RoleInSlot(4), nullptr);
    EXPECT_EQ(state.RoleInSlot(4)->nLevel, 4);
    EXPECT_EQ(FloatTexts(1), 1);
    EXPECT_EQ(LastFloatText().substr(0, 1), "+");

    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(Data().nRoleUnlockLevel, 4);
    auto stored = engine::Prefs::Get().GetString(PlayerData::DATA_PLAYERINFO);
    ASSERT_TRUE(stored.has_value());
    auto record = nlohmann::json::parse(*stored);
    EXPECT_EQ(record["nRoleUnlockLevel"], 4);
    EXPECT_EQ(record["listExistRole"][4], 4);
    EXPECT_EQ(record["listExistRole"][9], 0);
    (void)goldBefore;
}

TEST_F(MainStateTest, MergeToAReachedLevelNeitherUnlocksNorSaves) {
    SaveField({{1, 3}, {2, 3}});
    Data().nRoleUnlockLevel = 6;
    Enter();
    Play(2.0f);
    Constants::Idle_BattleStartCd = 0.0f;
    Play(1.5f);
    EXPECT_EQ(Data().nRoleUnlockLevel, 6);
    EXPECT_FALSE(engine::Prefs::Get().GetString(PlayerData::DATA_PLAYERINFO).has_value());
}

TEST_F(MainStateTest, MergesCountTowardTheAirshipOnlyBelowTwentyFiveRoles) {
    // Two merges of level 20 complete one after the other; each is counted when the roster, with
    // its product entered, holds fewer than 25 roles. Two counted merges bring the airship.
    struct Case {
        int roles;    // roles on the field before the merges
        int counted;  // merges counted
        bool airship;
    };
    for (Case c : {Case{25, 2, true}, Case{26, 1, false}, Case{28, 0, false}}) {
        SCOPED_TRACE(c.roles);
        TearDown();
        SetUp();
        Constants::Ad_AirshipCondition = 2;
        Data().nRoleUnlockLevel = 60;
        Data().listExistRole.assign(30, 0);
        for (size_t i = 0; i < 4; ++i) Data().listExistRole[i] = 20;
        // No further pairs; the first automatic drop (level 58) makes the last of `roles`.
        for (int i = 4; i < c.roles - 1; ++i) Data().listExistRole[static_cast<size_t>(i)] = 30 + i;
        MainState& state = Enter();
        Play(2.0f);
        for (int merge = 0; merge < 2; ++merge) {
            Constants::Idle_BattleStartCd = 0.0f;
            Play(1.0f / 60.0f);
            Constants::Idle_BattleStartCd = 1000.0f;
            Play(1.2f);
        }
        EXPECT_EQ(PlayerManager::Instance().listCompose().size(), static_cast<size_t>(c.roles - 2));
        EXPECT_EQ(state.bIsAppearActive, c.airship);
        EXPECT_EQ(state.nComposeNum, c.airship ? 0 : c.counted);
        EXPECT_EQ(AirshipActive::Instance()->GetNode()->ActiveSelf(), c.airship);
    }
}

TEST_F(MainStateTest, MergesWhileTheAirshipShowsAreNotCounted) {
    Constants::Ad_AirshipCondition = 1;
    Data().nRoleUnlockLevel = 60;
    SaveField({{0, 20}, {1, 20}, {2, 30}, {3, 30}});
    MainState& state = Enter();
    Play(2.0f);
    Constants::Idle_BattleStartCd = 0.0f;
    Play(1.0f / 60.0f);
    Constants::Idle_BattleStartCd = 1000.0f;
    Play(1.2f);
    ASSERT_TRUE(state.bIsAppearActive);
    Constants::Idle_BattleStartCd = 0.0f;
    Play(1.2f);  // the level-30 pair merges while the airship hovers
    EXPECT_EQ(Data().listExistRole[2], 31);
    EXPECT_EQ(state.nComposeNum, 0);
    // The stay time runs out unpaid: the airship leaves.
    Constants::Idle_BattleStartCd = 1000.0f;
    Play(11.0f);
    EXPECT_FALSE(state.bIsAppearActive);
    EXPECT_FALSE(AirshipActive::Instance()->GetNode()->ActiveSelf());
}

TEST_F(MainStateTest, LeavingAndEnteringRebuildsTheSameRolesInTheSameSlots) {
    SaveField({{0, 1}, {4, 7}, {9, 7}, {29, 12}});
    MainState& state = Enter();
    Play(2.0f);
    const std::vector<int> before = Data().listExistRole;
    fsm->PerformTransition(EM_Transition::Fight);  // no fight state here: the main state is left by hand
    state.DoBeforeExit();
    world->Frame();
    EXPECT_EQ(PlayerManager::Instance().listCompose().size(), 0u);
    EXPECT_EQ(PlayerManager::Instance().tranComposeArea->ChildCount(), 0u);
    EXPECT_EQ(Data().listExistRole, before);

    state.DoBeforeEnter();
    EXPECT_EQ(Data().listExistRole, before);
    for (int slot : {0, 4, 9, 29}) {
        ASSERT_NE(state.RoleInSlot(slot), nullptr) << slot;
        EXPECT_EQ(state.RoleInSlot(slot)->nLevel, before[static_cast<size_t>(slot)]);
        EXPECT_EQ(state.RoleInSlot(slot)->curState(), EM_ComposeRoleState::Drop);
    }
    EXPECT_EQ(state.RoleInSlot(1), nullptr);
    // Four restored roles and the one the first automatic drop had added.
    EXPECT_EQ(PlayerManager::Instance().listCompose().size(), 5u);
}

TEST_F(MainStateTest, OnlyWaitingRolesEarnAtAPayment) {
    SaveField({{0, 5}, {1, 5}});
    Enter();
    world->Frame();
    // The first payment falls on the first frame, while the restored roles still drop.
    EXPECT_EQ(FloatTexts(0), 0);
    EXPECT_EQ(PlayerData::Instance().Gold(), 0);
    // Payments at 1 s (all still dropping) and 2 s: both level-5 roles and the level-1 role of the
    // first automatic drop wait by then.
    Play(2.5f);
    EXPECT_EQ(FloatTexts(0), 3);
    EXPECT_EQ(PlayerData::Instance().Gold(), 5 + 5 + 1);
}

}  // namespace
}  // namespace game::test
