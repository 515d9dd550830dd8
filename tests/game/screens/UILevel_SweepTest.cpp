/*
 * Plays the sweep dialog end to end: a test seeds the cleared levels, opens the map, taps through
 * to the dialog and then compares stones, captives, open forms and the stored record. The fixture
 * counts sweep and battle messages, so a paid sweep can be told from a re-fight. Adverts come from
 * a simulated network whose outcome is set before the dialog opens, and time advances through
 * Step. Player data has to be seeded before OpenSweep, because opening the map already selects a
 * level from it.
 */
#include "game/screens/UILevel_Sweep.h"

#include <gtest/gtest.h>

#include "game/core/MessageType.h"
#include "game/screens/ScrollPageTool.h"
#include "game/screens/UIMain_Map.h"
#include "game/screens/UIMapItem.h"
#include "game/services/AdOverlay.h"
#include "game/services/SimulatedAdNetwork.h"
#include "tests/game/screens/ScreenFixture.h"

namespace game::testing {
namespace {

class UILevel_SweepTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        UIFormRegistry::Register<UIMain_Map>("UIMain_Map");
        UIFormRegistry::Register<UILevel_Sweep>("UILevel_Sweep");
        engine::ComponentRegistry::Register<UIMapItem>("UIMapItem");
        engine::ComponentRegistry::Register<ScrollPageTool>("ScrollPageTool");
        engine::ComponentRegistry::Register<AdOverlay>("AdOverlay");
        // Turns a prefab name into the path from the UI prefab table; a name without a row yields
        // nullopt, so the null row pointer is not dereferenced.
        UIManager::SetPrefabLookup([](const std::string& name) -> std::optional<std::string> {
            const UIPrefabInfo* row = CTBLInfo::Instance().GetUIPrefabInfo(name);
            if (!row) return std::nullopt;
            return row->strPath;
        });
        // The override is set without a network instance and stays in force until ClearOverrides
        // in TearDown, so a test that wants another outcome sets its own over this default.
        SimulatedAdNetwork::OverrideMode(SimulatedAdNetwork::Mode::Complete, 1.0f);
        MessageCenter::RegisterListener(MessageType::Main_Map_Sweep,
                                        DelMessageDelivery(this, 1, [this](const KeyValueUpdate*) { ++sweeps; }));
        MessageCenter::RegisterListener(MessageType::Main_Battle,
                                        DelMessageDelivery(this, 2, [this](const KeyValueUpdate*) { ++battles; }));
    }
    void TearDown() override {
        SimulatedAdNetwork::ClearOverrides();
        ScreenFixture::TearDown();
    }
    // The map, then its sweep button, as a player opens the dialog.
    UILevel_Sweep* OpenSweep() {
        manager->ShowUI("Main_Map");
        Step(0.5f);
        TapControl("Main_Map/Btn_Sweep");
        Step(0.3f);
        return Shown<UILevel_Sweep>("Level_Sweep");
    }
    std::string Saved() {
        // With nothing stored the result is an empty string, in which find reports npos, so the
        // checks on the record fail instead of dereferencing a missing value.
        const auto saved = engine::Prefs::Get().GetString(PlayerData::DATA_PLAYERINFO);
        return saved ? *saved : std::string();
    }

    int sweeps = 0;
    int battles = 0;
};

TEST_F(UILevel_SweepTest, TheFirstSweepIsFreeAndPaysTheLastClearedLevelAtOnce) {
    // Two cleared, in this order: the one cleared last is on offer, not the higher one.
    Data().listUnlockLevel = {100101, 100102, 100103, 100104};
    Data().listPassLevel = {100103, 100102};
    const SceneLevelInfo& level = *CTBLInfo::Instance().GetSceneLevelInfo(100102);
    UILevel_Sweep* sweep = OpenSweep();
    ASSERT_TRUE(sweep);
    EXPECT_EQ(sweep->Level(), &level);
    EXPECT_EQ(TextOf("Level_Sweep/Role"), "x" + std::to_string(level.nMonsterNum));
    EXPECT_EQ(TextOf("Level_Sweep/Stone"), "x" + std::to_string(level.nStoneNum));
    EXPECT_EQ(TextOf("Level_Sweep/Btn_Reward"), "免费扫荡");

    const int stone = Data().Stone;
    TapControl("Level_Sweep/Btn_Reward");
    EXPECT_EQ(Data().Stone, stone + level.nStoneNum);
    // The round brackets build nMonsterNum copies of nMonsterLevel: three monsters of level 7
    // would give {7, 7, 7}, where braces would make a two-element list. The equality also relies
    // on no captives being held beforehand.
    EXPECT_EQ(Data().listCaptureRole, std::vector<int>(static_cast<size_t>(level.nMonsterNum), level.nMonsterLevel));
    EXPECT_TRUE(Data().bFirstFreeSweep);
    EXPECT_EQ(sweeps, 1);
    // Looks into the stored text instead of Data(), so a grant that changed memory without being
    // saved fails here.
    EXPECT_NE(Saved().find("\"bFirstFreeSweep\":true"), std::string::npos) << Saved();
    EXPECT_NE(Saved().find("\"Stone\":" + std::to_string(stone + level.nStoneNum)), std::string::npos);
    EXPECT_FALSE(manager->CheckViewIsShowByName("Level_Sweep"));
    EXPECT_FALSE(manager->CheckViewIsShowByName("Main_Map"));
    EXPECT_TRUE(manager->CheckViewIsShowByName("Main_View"));
}

TEST_F(UILevel_SweepTest, LaterSweepsPayOnlyForAWatchedAdvert) {
    Data().listPassLevel = {100101};
    Data().bFirstFreeSweep = true;
    const SceneLevelInfo& level = *CTBLInfo::Instance().GetSceneLevelInfo(100101);
    const int stone = Data().Stone;
    struct Case {
        SimulatedAdNetwork::Mode mode;
        int paid;  // sweeps paid after the advert
    };
    // The failing advert comes first, so the second round also shows that a failure does not block
    // the next paid sweep. With a start of G stones and a payout of S, the rounds end at G and G +
    // S, which is the total checked after the loop.
    const Case cases[] = {{SimulatedAdNetwork::Mode::Fail, 0}, {SimulatedAdNetwork::Mode::Complete, 1}};
    for (const Case& c : cases) {
        SimulatedAdNetwork::OverrideMode(c.mode, 1.0f);
        sweeps = 0;
        const int before = Data().Stone;
        ASSERT_TRUE(OpenSweep());
        EXPECT_EQ(TextOf("Level_Sweep/Btn_Reward"), "扫荡");
        Step(1.0f);  // the advert loads
        TapControl("Level_Sweep/Btn_Reward");
        EXPECT_EQ(Data().Stone, before) << "nothing before the advert closes";
        EXPECT_TRUE(manager->CheckViewIsShowByName("Level_Sweep"));
        Step(2.0f);
        EXPECT_EQ(sweeps, c.paid);
        EXPECT_EQ(Data().Stone, before + c.paid * level.nStoneNum);
        EXPECT_FALSE(manager->CheckViewIsShowByName("Level_Sweep")) << "closes either way";
        EXPECT_EQ(manager->CheckViewIsShowByName("Main_Map"), c.paid == 0);
        // After the failed round the map is still open, and closing it gives the next OpenSweep
        // the same starting point.
        manager->CloseOrReturnUI("Main_Map");
    }
    EXPECT_EQ(Data().Stone, stone + level.nStoneNum);
    EXPECT_NE(Saved().find("\"Stone\":" + std::to_string(stone + level.nStoneNum)), std::string::npos);
}

TEST_F(UILevel_SweepTest, NoAdvertLoadedKeepsTheDialogOpenAndGrantsNothing) {
    Data().listPassLevel = {100101};
    Data().bFirstFreeSweep = true;
    SimulatedAdNetwork::OverrideMode(SimulatedAdNetwork::Mode::NoFill, 1.0f);
    ASSERT_TRUE(OpenSweep());
    Step(1.0f);
    const int stone = Data().Stone;
    TapControl("Level_Sweep/Btn_Reward");
    Step(2.0f);
    EXPECT_TRUE(Logged("请先加载广告"));
    EXPECT_EQ(Data().Stone, stone);
    EXPECT_EQ(sweeps, 0);
    EXPECT_TRUE(manager->CheckViewIsShowByName("Level_Sweep"));
}

TEST_F(UILevel_SweepTest, TheRefightSelectsTheLastClearedLevelEvenWithANewerOneUnlocked) {
    Data().listUnlockLevel = {100101, 100102, 100103};
    Data().listPassLevel = {100101, 100102};
    ASSERT_TRUE(OpenSweep());
    EXPECT_EQ(Data().nCurSelectLevel, 100103) << "the map selected the newest";
    TapControl("Level_Sweep/Btn_Start");
    EXPECT_EQ(battles, 1);
    // The tap overwrites the selection the map made: 100103 is unlocked but not cleared, so the
    // re-fight goes back to 100102, the last entry of listPassLevel.
    EXPECT_EQ(Data().nCurSelectLevel, 100102);
    EXPECT_FALSE(manager->CheckViewIsShowByName("Level_Sweep"));
    EXPECT_FALSE(manager->CheckViewIsShowByName("Main_Map"));
    EXPECT_EQ(sweeps, 0);
}

}  // namespace
}  // namespace game::testing
