// Field roles: the timing of their moves, what they earn, and their trails.
#include <gtest/gtest.h>

#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/field/PlayerManager.h"
#include "game/field/RoleCompose.h"
#include "game/player/CHelperEconomy.h"
#include "tests/game/field/FieldTestWorld.h"

namespace game::test {
namespace {

class RoleComposeTest : public FieldTest {};

// Both roles pay out on Produce() itself, so the two float texts are there before any time passes.
// The rest checks that each role keeps the step lengths fixed at its start: 0.67 s for the fast
// one, 2 s for the slow one.
TEST_F(RoleComposeTest, ProducedRoleWalksOutAtTheSpeedItStartedWith) {
    SaveField({});
    Enter();
    PlayerManager& roster = PlayerManager::Instance();
    // Speed 3: grow 0.5/3 s, walk Idle_BattleEnd/3 s, turn 0.5/3 s, 0.67 s in all.
    RoleCompose* fast = roster.CreateProduceRole(Role(6), 5, 3);
    fast->Produce();
    // Speed 1: 0.5 + 1 + 0.5 s.
    RoleCompose* slow = roster.CreateProduceRole(Role(6), 20, 1);
    slow->Produce();
    EXPECT_EQ(FloatTexts(1), 2);
    EXPECT_EQ(LastFloatText(), "+60");
    // The acceleration ends at once; the walk already under way keeps its pace.
    MessageCenter::SendMessage(MessageType::Main_TimeCompose_Change);
    EXPECT_EQ(fast->nTimeScale, 1);
    // 0.6 s is just short of the 0.67 s total and the next 0.1 s passes it. Had the fast role
    // dropped to speed 1 with its nTimeScale, it would need 2 s and still be in Produce at 0.7 s.
    Play(0.6f);
    EXPECT_EQ(fast->curState(), EM_ComposeRoleState::Produce);
    Play(0.1f);
    EXPECT_EQ(fast->curState(), EM_ComposeRoleState::Wait);
    EXPECT_EQ(fast->GetNode()->LocalPosition(), fast->vTargetPos);
    EXPECT_EQ(slow->curState(), EM_ComposeRoleState::Produce);
    // Brings the time played to 2.05 s, just past the slow role's 2 s.
    Play(1.35f);
    EXPECT_EQ(slow->curState(), EM_ComposeRoleState::Wait);
    EXPECT_EQ(slow->GetNode()->LocalScale(), glm::vec3(1.0f));
}

TEST_F(RoleComposeTest, OnlyAWaitingRoleEarns) {
    SaveField({});
    Enter();
    PlayerManager& roster = PlayerManager::Instance();
    RoleCompose* dropping = roster.CreateUseComposeRole(Role(4), 3, 1);
    RoleCompose* produced = roster.CreateProduceRole(Role(4), 4, 1);
    produced->Produce();
    RoleCompose* captive = roster.CreateCaptureRole(Role(4));
    captive->vTargetPos = CHelper::GetCirclePosition(6);
    captive->Capture(1);
    // Read after Produce(), so gold paid there does not count against the roles, which must earn
    // nothing while still moving.
    const mpz_class before = PlayerData::Instance().Gold();
    for (RoleCompose* r : {dropping, produced, captive}) r->AddInsideGold();
    EXPECT_EQ(PlayerData::Instance().Gold(), before);
    EXPECT_EQ(FloatTexts(0), 0);
    // Longer than the 2 s walk of the produced role. Gold and float texts are read again
    // afterwards, so whatever the running field adds meanwhile stays out of the 12 gold and 3
    // texts expected below.
    Play(2.1f);
    const mpz_class waited = PlayerData::Instance().Gold();
    const int texts = FloatTexts(0);
    for (RoleCompose* r : {dropping, produced, captive}) {
        EXPECT_EQ(r->curState(), EM_ComposeRoleState::Wait);
        r->AddInsideGold();
    }
    EXPECT_EQ(PlayerData::Instance().Gold(), waited + 12);
    EXPECT_EQ(FloatTexts(0), texts + 3);
    // The captive flew along its arc into its slot in the turning field root.
    EXPECT_EQ(captive->GetNode()->Parent(), roster.tranComposeArea.Get());
    EXPECT_EQ(captive->GetNode()->LocalPosition(), captive->vTargetPos);
    EXPECT_FALSE(captive->bIsBezierEnter());
}

TEST_F(RoleComposeTest, DroppingRoleLandsOnItsSlotAndLeavesItsTrailBehind) {
    SaveField({});
    Enter();
    RoleCompose* role = PlayerManager::Instance().CreateUseComposeRole(Role(2), 7, 1);
    role->CreateEffectTrail(1);  // the effect template is missing in the tests: no trail, no fault
    EXPECT_EQ(role->GetNode()->LocalPosition().y, 15.0f);
    // The slot holds the level from creation on, while the role is still 15 units up; it does not
    // wait for the landing.
    EXPECT_EQ(Data().listExistRole[7], 2);
    // The drop ends somewhere between 1.0 s and 1.45 s.
    Play(1.0f);
    EXPECT_EQ(role->curState(), EM_ComposeRoleState::Drop);
    Play(0.45f);
    EXPECT_EQ(role->curState(), EM_ComposeRoleState::Wait);
    EXPECT_EQ(role->GetNode()->LocalPosition(), CHelper::GetCirclePosition(7));
    EXPECT_EQ(role->GetNode()->LocalScale(), glm::vec3(1.0f));
}

TEST_F(RoleComposeTest, RosterRoomAndTheSlotOfARemovedRole) {
    SaveField({});
    Enter();
    Play(0.1f);  // the first automatic drop
    PlayerManager& roster = PlayerManager::Instance();
    const size_t dropped = roster.listCompose().size();
    // A non-zero level marks a slot as taken, so slots filled by the automatic drop are passed
    // over. The loop ends on the roster's size, not on the slot index.
    for (int i = 0; roster.listCompose().size() < 24; ++i)
        if (Data().listExistRole[static_cast<size_t>(i)] == 0) roster.CreateUseComposeRole(Role(3), i, 1);
    EXPECT_TRUE(roster.CheckMinSpare());
    RoleCompose* replaced = nullptr;
    for (int i = 0; roster.listCompose().size() < 29; ++i)
        if (Data().listExistRole[static_cast<size_t>(i)] == 0) replaced = roster.CreateUseComposeRole(Role(3), i, 1);
    // At 29 roles the two checks differ: the minimum reserve is gone, but there is still room for
    // one more role.
    EXPECT_FALSE(roster.CheckMinSpare());
    EXPECT_TRUE(roster.CheckRoleIsHaveSpare());
    // A successor enters the same slot; the old role leaving keeps the successor's level there.
    RoleCompose* successor = roster.CreateUseComposeRole(Role(9), replaced->nIndex, 1);
    // The successor is the 30th role although only 29 slots are in use: room is counted in roles,
    // not in slots.
    EXPECT_FALSE(roster.CheckRoleIsHaveSpare());
    replaced->DestroySelf();
    EXPECT_EQ(Data().listExistRole[static_cast<size_t>(successor->nIndex)], 9);
    // Copied first, because the role must not be read once it has destroyed itself.
    const int slot = successor->nIndex;
    successor->DestroySelf();
    EXPECT_EQ(Data().listExistRole[static_cast<size_t>(slot)], 0);
    // Removing a role that has already left reports false and changes nothing: 30 roles less the
    // two destroyed leave 28.
    EXPECT_FALSE(roster.RemoveRoleCompose(successor));
    EXPECT_EQ(roster.listCompose().size(), 28u);
    (void)dropped;
}

}  // namespace
}  // namespace game::test
