// The main state's events beside the merge loop: captives landing, the airship's drop and merge
// acceleration.
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/prefs/PrefStore.h"
#include "game/core/CTimeAlarmMgr.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/field/AirshipActive.h"
#include "game/field/PlayerManager.h"
#include "game/field/RoleCompose.h"
#include "game/player/SaveRecordReader.h"
#include "tests/game/field/FieldTestWorld.h"

namespace game::test {
namespace {

class FieldEventsTest : public FieldTest {
protected:
    // Counts the messages of a name from now on.
    int& Count(const char* message) {
        int& n = counts[message];
        MessageCenter::RegisterListener(message, {&n, 0, [&n](const KeyValueUpdate*) { ++n; }});
        return n;
    }
    // Takes the role in `slot` off the field, as a merge does.
    void Free(int slot) {
        RoleCompose* role = main->RoleInSlot(slot);
        ASSERT_NE(role, nullptr);
        main->RemoveRoleInData(role);
        role->DestroySelf();
    }
    std::map<std::string, int> counts;
};

TEST_F(FieldEventsTest, CaptivesLandOneByOneFromTheQueue) {
    SaveField({});
    Data().listCaptureRole = {3, 4};
    int& updates = Count(MessageType::Main_Capture_Update);
    MainState& state = Enter();
    RoleCompose* first = state.CaptureWaiting();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->nLevel, 3);
    EXPECT_EQ(first->nIndex, -1);
    EXPECT_EQ(PlayerManager::Instance().listCompose().size(), 0u);
    Play(2.0f + 1.0f / 60.0f);  // Idle_AddCaptureCd
    ASSERT_GE(first->nIndex, 0);
    EXPECT_EQ(first->curState(), EM_ComposeRoleState::Capture);
    EXPECT_EQ(Data().listExistRole[static_cast<size_t>(first->nIndex)], 3);
    EXPECT_EQ(Data().listCaptureRole, std::vector<int>{4});
    EXPECT_EQ(updates, 1);
    ASSERT_NE(state.CaptureWaiting(), nullptr);
    EXPECT_EQ(state.CaptureWaiting()->nLevel, 4);
    Play(2.1f);
    EXPECT_TRUE(Data().listCaptureRole.empty());
    EXPECT_EQ(state.CaptureWaiting(), nullptr);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(first->curState(), EM_ComposeRoleState::Wait);
}

TEST_F(FieldEventsTest, AirshipDropsIntoFreedSlotsAndEndsWithTheLastRole) {
    // Level 62 drops and flies level 60; a full field of level 68 is never replaced nor merged.
    Data().nRoleUnlockLevel = 62;
    Data().listExistRole.assign(30, 68);
    Constants::Ad_AirshipDropNum = 2;
    int& ends = Count(MessageType::Main_Airship_End);
    MainState& state = Enter();
    Play(1.5f);
    Constants::Idle_AddPersonCd = 0.5f;  // the first airship drop comes this long after the start
    MessageCenter::SendMessage(MessageType::Main_Airship_Start);
    Constants::Idle_AddPersonCd = 1000.0f;
    EXPECT_EQ(state.nAirshipPersonNum, 2);
    ASSERT_NE(state.AirshipWaiting(), nullptr);
    EXPECT_EQ(state.AirshipWaiting()->nLevel, 60);
    EXPECT_EQ(state.AirshipWaiting()->GetNode()->Parent(), AirshipActive::Instance()->tranPoint());

    Free(5);
    Play(1.0f / 60.0f);  // the automatic drop, long due, takes the first free slot
    EXPECT_EQ(Data().listExistRole[5], 60);
    EXPECT_EQ(state.RoleInSlot(5)->curState(), EM_ComposeRoleState::Drop);
    Free(9);
    Play(0.6f);
    EXPECT_EQ(Data().listExistRole[9], 60);
    EXPECT_EQ(state.RoleInSlot(9)->curState(), EM_ComposeRoleState::Capture);
    EXPECT_EQ(state.nAirshipPersonNum, 1);
    Free(12);
    Play(2.1f);  // later drops follow Idle_AddCaptureCd
    EXPECT_EQ(Data().listExistRole[12], 60);
    EXPECT_EQ(state.nAirshipPersonNum, 0);
    EXPECT_EQ(state.AirshipWaiting(), nullptr);
    EXPECT_FALSE(state.bIsAppearActive);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(AirshipActive::Instance()->GetNode()->ActiveSelf());
}

TEST_F(FieldEventsTest, AirshipStartWithMoreEmptySlotsThanItsDropFillsOnlyItsDropAndEndsNextFrame) {
    SaveField({{0, 3}});
    int& ends = Count(MessageType::Main_Airship_End);
    MainState& state = Enter();
    world->Frame();  // the first automatic drop takes one slot
    const size_t before = PlayerManager::Instance().listCompose().size();
    // A listener after the main state's (the main view's counter) must see the start first.
    bool endedBeforeStartSeen = false;
    int seen = 0;
    MessageCenter::RegisterListener(MessageType::Main_Airship_Start,
                                    {&seen, 0, [&](const KeyValueUpdate*) { endedBeforeStartSeen = ends > 0; }});
    MessageCenter::SendMessage(MessageType::Main_Airship_Start);
    EXPECT_FALSE(endedBeforeStartSeen);
    EXPECT_EQ(PlayerManager::Instance().listCompose().size(), before + 5u) << "the offer gives 5, not every slot";
    EXPECT_EQ(state.nAirshipPersonNum, 0);
    EXPECT_EQ(state.AirshipWaiting(), nullptr);
    EXPECT_EQ(ends, 0);
    Play(1.0f / 60.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(state.bIsAppearActive);
    EXPECT_FALSE(AirshipActive::Instance()->bIsActiving());
    EXPECT_FALSE(AirshipActive::Instance()->GetNode()->ActiveSelf());
    Play(1.0f);
    EXPECT_EQ(ends, 1) << "ended once";
}

TEST_F(FieldEventsTest, RolesStillOwedByADropAreSavedAsCaptivesOnly) {
    Data().nRoleUnlockLevel = 62;
    Data().listExistRole.assign(30, 68);
    Data().listCaptureRole = {7};
    Constants::Ad_AirshipDropNum = 3;
    MainState& state = Enter();
    Play(0.5f);
    MessageCenter::SendMessage(MessageType::Main_Airship_Start);
    ASSERT_EQ(state.nAirshipPersonNum, 3);
    ASSERT_TRUE(PlayerData::Instance().SavePlayerData());
    PlayerInfo stored;
    auto text = engine::Prefs::Get().GetString(PlayerData::DATA_PLAYERINFO);
    ASSERT_TRUE(text);
    ASSERT_TRUE(SaveRecordReader::Read(*text, stored).Ok());
    EXPECT_EQ(stored.listCaptureRole, (std::vector<int>{7, 60, 60, 60}));
    // The running game keeps them in the airship, not in the captive queue.
    EXPECT_EQ(Data().listCaptureRole, std::vector<int>{7});
    EXPECT_EQ(state.nAirshipPersonNum, 3);
}

TEST_F(FieldEventsTest, MergeAccelerationRunsOutByTheWallClock) {
    SaveField({});
    Data().nAccComposeTimeSec = 60;
    Data().timeAccCompose = engine::WallClock::Now();  // 12:00:00
    int& changes = Count(MessageType::Main_TimeCompose_Change);
    MainState& state = Enter();
    EXPECT_EQ(state.nTimeScale, 3);
    engine::WallClock::Advance(59.0);
    Play(0.6f);
    EXPECT_EQ(state.nTimeScale, 3);
    EXPECT_EQ(changes, 0);
    engine::WallClock::Advance(1.0);
    Play(0.6f);
    EXPECT_EQ(state.nTimeScale, 1);
    EXPECT_EQ(Data().nAccComposeTimeSec, 0);
    EXPECT_TRUE(Data().timeAccCompose.IsMin());
    EXPECT_EQ(changes, 1);
    Play(2.0f);
    EXPECT_EQ(changes, 1);  // the watching alarm is gone
}

TEST_F(FieldEventsTest, ReenteringDuringAnAccelerationKeepsOneWatchingAlarm) {
    SaveField({});
    Data().nAccComposeTimeSec = 600;
    Data().timeAccCompose = engine::WallClock::Now();
    MainState& state = Enter();
    const size_t alarms = AlarmMgr().ActiveCount();
    state.DoBeforeExit();
    state.DoBeforeEnter();
    state.DoBeforeExit();
    state.DoBeforeEnter();
    Play(0.1f);
    EXPECT_EQ(AlarmMgr().ActiveCount(), alarms);
    // When it runs out, nothing is left to post the change again and again.
    int& changes = Count(MessageType::Main_TimeCompose_Change);
    engine::WallClock::Advance(600.0);
    Play(3.0f);
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace game::test
