#pragma once
// A battle without models or navigation, for the fight state's rules: the field's test world
// (roles, settings, a new player, the UI manager with recorded forms), a small level table and the
// stand-in roster.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/battle/FightState.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "tests/game/battle/FakeRoster.h"
#include "tests/game/field/FieldTestWorld.h"

namespace game::test {

class FightTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        Constants::Ad_InitialSpeedMultiple = 1.5f;
        Constants::Ad_SpeedUpMultiple = 3.0f;
        CTBLInfo& t = CTBLInfo::Instance();
        t.LoadTBLByContent(
            "areas\ntypes\nId\tAreaNum\tAreaName\tLandId\tLandItem\tSceneNum\tSceneRes\tSceneMusic\n"
            "1001\t一\t平原\t1\tMapItem\t10\tScene/Map/Segment_1\tAudio/Sound_1002\n",
            [&t](CTBLLoader& l) { t.LoadAreaInfo(l); });
        LoadLevels(
            "100101\t1001\t3\t平原\t1\t1-1\tScene/Map/Segment_1\t1\t3\t1,0,10|2,2,12|1,-2,14\t1\t100102\t20\t5\t5\n"
            "100102\t1001\t4\t平原\t1\t1-2\tScene/Map/Segment_1\t3\t6\t1,0,10|1,0,12;1,0,5;1,0,3|1,0,4|1,0,6\t3\t0\t"
            "30\t5\t5\n");
        roster = std::make_unique<FakeRoster>(world->scene());
        SetFightRoster(roster.get());
        MessageCenter::RegisterListener(MessageType::Level_Update_Wave, DelMessageDelivery(this, 1, [this](auto* kv) {
                                            waveTexts.push_back(kv->GetKey());
                                        }));
        MessageCenter::RegisterListener(
            MessageType::Level_Update_Captive,
            DelMessageDelivery(this, 2, [this](auto* kv) { captives.push_back(*kv->template ValueAs<int>()); }));
        MessageCenter::RegisterListener(MessageType::Level_Settlement,
                                        DelMessageDelivery(this, 3, [this](auto*) { ++settlements; }));
    }
    void TearDown() override {
        fight = nullptr;
        world->scene().DestroyImmediate(bootstrap);  // the fight state goes before its roster
        bootstrap = nullptr;
        SetFightRoster(nullptr);
        roster.reset();
        FieldTest::TearDown();
    }
    void LoadLevels(const std::string& rows) {
        CTBLInfo& t = CTBLInfo::Instance();
        t.LoadTBLByContent(
            "levels\ntypes\nId\tAreaId\tMonsterLevel\tAreaName\tAreaIcon\tSceneName\tSceneRes\tWaveNum\tMonsterNum\t"
            "MonsterGroup\tPersonNum\tNextScene\tStoneNum\tAdAccStone\tAdStone\n" +
                rows,
            [&t](CTBLLoader& l) { t.LoadSceneLevelInfo(l); });
    }
    // The fight state entered on the player's selected level, without the field before it.
    FightState& EnterFight(int level) {
        Data().nCurSelectLevel = level;
        auto state = std::make_unique<FightState>(fsm);
        state->AddTransition(EM_Transition::Main, EM_StateID::Main);
        fight = state.get();
        fsm->AddFsmState(std::move(state));
        fsm->SetCurDefaultState(fight);
        return *fight;
    }
    void Run(float seconds) { Play(seconds); }
    // Entered, the squad walked in and the HUD's start posted: the fight runs.
    FightState& StartFight(int level) {
        FightState& f = EnterFight(level);
        Run(FightState::kSquadDelay + FightState::kEntryTime + 0.1f);
        MessageCenter::SendMessage(MessageType::Level_Game_Start);
        return f;
    }

    std::unique_ptr<FakeRoster> roster;
    FightState* fight = nullptr;
    // The forms the fight showed and closed, as the recorded forms saw them.
    std::vector<std::string>& shown = forms.shown;
    std::vector<std::string>& closed = forms.closed;
    std::vector<std::string> waveTexts;
    std::vector<int> captives;
    int settlements = 0;
};

}  // namespace game::test
