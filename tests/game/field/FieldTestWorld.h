#pragma once
// A fresh idle field for one test: the world of TestWorld, a number unit table, 68 role levels
// (level n earns n gold per payment and 10 n per merge; drops are level max(1, top - 2)), fixed
// field settings, a new player, the scene's "Area" with the field's roots, and the real UI manager
// with recorded forms, whose floating texts the test counts. Role models are not shipped to the
// tests, so roles are bare nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "game/core/CTimeAlarmMgr.h"
#include "game/core/FSMState.h"
#include "game/core/GameMgr.h"
#include "game/field/MainState.h"
#include "game/field/PlayerManager.h"
#include "game/player/PlayerData.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"
#include "game/world/SceneMgr.h"
#include "tests/game/ui/FloatTextLog.h"
#include "tests/game/ui/RecordedForms.h"
#include "tests/support/TestWorld.h"

namespace game::test {

inline std::string FieldRoleTable() {
    std::string t =
        "roles\ntypes\nLevel\tName\tModel\tModelScale\tUIScale\tUIPopScale\tIdleGold\tIdleGoldLevel\tComposeGold\t"
        "ComposeGoldLevel\tAddPersonLevel\tAirshipLevel\tBaseGold\tBaseGoldLevel\n";
    for (int n = 1; n <= 68; ++n) {
        const std::string lv = std::to_string(n);
        const std::string drop = std::to_string(n > 2 ? n - 2 : 1);
        t += lv + "\tRole" + lv + "\tTest/NoModel\t1\t1\t1\t" + lv + "\t1\t" + std::to_string(10 * n) + "\t1\t" + drop +
             "\t" + drop + "\t100\t1\n";
    }
    return t;
}

class FieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<testing_support::TestWorld>();
        Constants::ResetSettings();
        Constants::Idle_AreaRadius = 8.0f;
        Constants::Idle_AddPersonCd = 1000.0f;  // tests drop roles themselves unless they say so
        Constants::Idle_AddCaptureCd = 2.0f;
        Constants::Idle_InsideGoldCd = 1.0f;
        Constants::Idle_BattleStartCd = 1000.0f;  // nor do merges start on their own
        Constants::Idle_BattleEnd = 1.0f;
        Constants::Ad_IdleSpeedUpMultiple = 3;
        Constants::Ad_AirshipCondition = 3;
        Constants::Ad_AirshipDropNum = 5;
        Constants::Ad_AirshipStayTime = 10;
        engine::WallClock::Set(*engine::DateTime::FromCivil({2026, 12, 23, 12, 0, 0}));
        CTBLInfo& t = CTBLInfo::Instance();
        t.LoadTBLByContent("units\ntypes\nId\tDigit\tName\n1\t1\t\n2\t5\t万\n3\t9\t亿\n4\t13\t兆\n",
                           [&t](CTBLLoader& l) { t.LoadLevelValueInfo(l); });
        t.LoadTBLByContent(FieldRoleTable(), [&t](CTBLLoader& l) { t.LoadRoleInfo(l); });
        PlayerData::Instance().InitPlayerData();
        world->scene().CreateNode("Area");
        SceneMgr::Instance().Init();
        PlayerManager::Instance().InitMainCompose();
        PlayerManager::Instance().Init3DModel();
        ui = UseRecordedForms(&forms);
        // The real bootstrap, with nothing wired: it pumps the states and the alarms in the frame's
        // update, where the game pumps them.
        bootstrap = world->scene().CreateNode("GameMgr");
        fsm = &bootstrap->AddComponent<GameMgr>()->StateMachine();
    }
    void TearDown() override {
        if (bootstrap) world->scene().DestroyImmediate(bootstrap);  // the states go before the world they listen to
        fsm = nullptr;
        UseShippedForms();
        world.reset();
        Constants::ResetSettings();
        engine::WallClock::UseSystem();
    }

    PlayerInfo& Data() { return PlayerData::Instance().Data(); }
    const RoleInfo& Role(int level) { return *CTBLInfo::Instance().GetRoleInfo(level); }
    // A main state entered on the current save's field.
    MainState& Enter() {
        auto state = std::make_unique<MainState>(fsm);
        state->AddTransition(EM_Transition::Fight, EM_StateID::Fight);
        main = state.get();
        fsm->AddFsmState(std::move(state));
        fsm->SetCurDefaultState(main);
        return *main;
    }
    // Runs the game for `seconds` of game time at 60 frames a second.
    void Play(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            world->Frame();
            NoteFloatTexts();
        }
    }
    // Sets the saved field: levels by slot, 0 for empty, the rest empty.
    void SaveField(std::initializer_list<std::pair<int, int>> slotLevels) {
        Data().listExistRole.assign(30, 0);
        for (auto [slot, level] : slotLevels) Data().listExistRole[static_cast<size_t>(slot)] = level;
    }

    // Floating texts shown so far: merge gold (type 1), or earnings and anything else (0).
    int FloatTexts(int type) {
        NoteFloatTexts();
        return static_cast<int>(
            std::count_if(floatTexts.entries.begin(), floatTexts.entries.end(),
                          [type](const FloatTextLog::Entry& e) { return (e.type == 1) == (type == 1); }));
    }
    std::string LastFloatText() {
        NoteFloatTexts();
        return floatTexts.entries.empty() ? std::string() : floatTexts.entries.back().text;
    }
    void NoteFloatTexts() { floatTexts.Note(ui); }

    std::unique_ptr<testing_support::TestWorld> world;
    engine::Node* bootstrap = nullptr;
    FSMSystem* fsm = nullptr;  // the bootstrap's
    MainState* main = nullptr;
    UIManager* ui = nullptr;
    RecordedForm::Record forms;
    FloatTextLog floatTexts;
};

}  // namespace game::test
