#include "app/runner/SettingsWiring.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/runner/StateReport.h"
#include "engine/audio/AudioSystem.h"
#include "game/battle/FightState.h"
#include "game/core/GameMgr.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerSettings.h"
#include "game/player/PlayerStats.h"
#include "game/player/StatsRecorder.h"
#include "game/screens/UIMain_Setting.h"

namespace app {
namespace {

void ReportSettings(nlohmann::ordered_json& state) {
    state["settings"] = nlohmann::ordered_json::parse(game::PlayerSettings::Current().ToJson());
    // The language shown, which --lang may hold apart from the saved choice for one run.
    state["settings"]["language"] = game::texts::Code(game::texts::Current());
    // In percent, as the settings hold them: what the mixer was given.
    state["mixer"] = {{"music", std::lround(engine::AudioSystem::MusicVolume() * 100.0f)},
                      {"effects", std::lround(engine::AudioSystem::EffectsVolume() * 100.0f)}};
    state["stats"] = nlohmann::ordered_json::parse(game::PlayerStats::Current().ToJson());
}

// The field is built from the record when the main state is entered: leave it around the new one.
void ReloadFromRecord(const game::PlayerInfo& info) {
    game::GameMgr* mgr = game::GameMgr::Find();
    game::FSMSystem* fsm = mgr ? mgr->GetFSM() : nullptr;
    game::FSMState* state = fsm ? fsm->CurFSMState() : nullptr;
    const bool onField = state && fsm->CurEM_StateID() == game::EM_StateID::Main;
    if (onField) state->DoBeforeExit();
    game::PlayerData::Instance().SetData(info);
    game::StatsRecorder::Resync();
    if (onField) state->DoBeforeEnter();
}

int battleListener = 0;  // the identity of the settlement listener

// A settled battle counts once: a victory as won, a retreat or a defeat as lost.
void CountBattle(const game::KeyValueUpdate* kv) {
    auto fight = kv ? kv->ValueAs<game::FightState*>() : nullptr;
    if (!fight || !*fight) return;
    const game::EM_GameResult result = (*fight)->GameResult();
    if (result != game::EM_GameResult::None) game::StatsRecorder::RecordBattle(result == game::EM_GameResult::Victory);
}

}  // namespace

void WireSettings(GameHost&) {
    StateReport::AddProvider(ReportSettings);
    game::UIMain_Setting::SetReloadHook(ReloadFromRecord);
    const game::DelMessageDelivery settled(&battleListener, 1, CountBattle);
    game::MessageCenter::RemoveListener(game::MessageType::Level_Settlement, settled);
    game::MessageCenter::RegisterListener(game::MessageType::Level_Settlement, settled);
}

}  // namespace app
