#include "app/runner/GameWiring.h"

#include <gmpxx.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "app/runner/GameHost.h"
#include "app/runner/ScriptRunner.h"
#include "app/runner/StateReport.h"
#include "engine/anim/AnimComponents.h"
#include "engine/render/MeshPart.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UISystem.h"
#include "game/av/AvEffectComponents.h"
#include "game/av/CAudioMgr.h"
#include "game/battle/CameraMgr.h"
#include "game/battle/FightState.h"
#include "game/battle/SceneMgr.h"
#include "game/core/CTimeAlarmMgr.h"
#include "game/core/DiagnosticsConfig.h"
#include "game/core/GameMgr.h"
#include "game/core/GameServices.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/field/AirshipActive.h"
#include "game/field/MainState.h"
#include "game/player/GameStateQuery.h"
#include "game/player/PlayerData.h"
#include "game/player/Value.h"
#include "game/services/DataStatistical.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"

namespace app {
namespace {

// The parts of dump-state the field owns: gold, stone and the slot list.
void ReportField(nlohmann::ordered_json& j) {
    game::PlayerData& player = game::PlayerData::Instance();
    j["gold"] = player.Gold().get_str();
    j["stone"] = player.Stone();
    j["field"] = player.Data().listExistRole;
    j["unlock"] = player.Data().nRoleUnlockLevel;
}

// The JSON member at a dotted path ("listExistRole", "field.3"), or null.
const nlohmann::json* Member(const nlohmann::json& root, const std::string& path) {
    const nlohmann::json* cur = &root;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t dot = path.find('.', start);
        std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (cur->is_object()) {
            auto it = cur->find(part);
            cur = it == cur->end() ? nullptr : &*it;
        } else if (cur->is_array() && !part.empty() && part.find_first_not_of("0123456789") == std::string::npos) {
            size_t index = std::stoul(part);
            cur = index < cur->size() ? &(*cur)[index] : nullptr;
        } else {
            cur = nullptr;
        }
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return cur;
}

// A whole number from a JSON number or a decimal text (gold is a text), for comparisons.
std::optional<mpz_class> WholeNumber(const nlohmann::json& value) {
    if (value.is_number_integer()) return mpz_class(std::to_string(value.get<long long>()));
    if (value.is_string()) return game::Value::ParseDecimal(value.get<std::string>());
    return std::nullopt;
}

// Script commands about the field:
//   expect-save-state SAVEKEY STATEKEY  the stored save's member equals the state's member
//   expect-state-min KEY N              the state's member (a number or a decimal text) is at least N
void AddFieldScriptCommands(ScriptRunner& runner, GameHost&) {
    runner.Define("expect-save-state", [](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 2) return 2;
        auto text = StoredSaveRecord();
        auto record = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        nlohmann::json state = StateReport::Build();
        const nlohmann::json* saved = record.is_discarded() ? nullptr : Member(record, a[0]);
        const nlohmann::json* shown = Member(state, a[1]);
        if (!saved || !shown) {
            why = !saved ? "the save record has no member " + a[0] : "the state has no member " + a[1];
            return 1;
        }
        if (*saved != *shown) {
            why = a[0] + " is saved as " + saved->dump() + " but the state's " + a[1] + " is " + shown->dump();
            return 1;
        }
        return 0;
    });
    runner.Define("expect-state-min", [](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 2) return 2;
        auto least = game::Value::ParseDecimal(a[1]);
        if (!least) return 2;
        nlohmann::json state = StateReport::Build();
        const nlohmann::json* member = Member(state, a[0]);
        auto value = member ? WholeNumber(*member) : std::nullopt;
        if (!value) {
            why = "the state has no whole number " + a[0];
            return 1;
        }
        if (*value < *least) {
            why = a[0] + " is " + value->get_str() + ", expected at least " + a[1];
            return 1;
        }
        return 0;
    });
}

}  // namespace

void RegisterAllComponents() {
    engine::ComponentRegistry::Register<game::GameMgr>("GameMgr");
    engine::ComponentRegistry::Register<game::HelperTools::Config>("Config");
    engine::ComponentRegistry::Register<engine::MeshPart>("MeshPart");
    engine::RegisterAnimComponents();
    engine::ui::RegisterUIComponents();
    game::RegisterAvEffectComponents();
    engine::ComponentRegistry::Register<game::CameraMgr>("CameraMgr");
    engine::ComponentRegistry::Register<game::CAudioMgr>("CAudioMgr");
    engine::ComponentRegistry::Register<game::AirshipActive>("AirshipActive");
}

void WireGame(GameHost& host) {
    game::GameServices& s = game::GameServices::Get();
    s = game::GameServices{};
    s.analyticsInit = [] { game::DataStatistical::Instance()->Init(); };
    s.analyticsLogin = [] { game::DataStatistical::Instance()->PlayerLogin(); };
    s.analyticsPause = [] { game::DataStatistical::Instance()->OnPause(); };
    s.analyticsResume = [] { game::DataStatistical::Instance()->OnResume(); };
    s.analyticsPlayerExit = [] { game::DataStatistical::Instance()->PlayerExit(); };
    s.analyticsExit = [] { game::DataStatistical::Instance()->OnExit(); };
    s.tablesInit = [] { game::CTBLInfo::Instance().Init(); };
    s.constantsInit = [] { game::Constants::InitSystemConfig(); };
    s.playerInit = [] {
        game::PlayerData::SetNewPlayerHook([](int level) { game::DataStatistical::Instance()->LevelUp(level); });
        game::PlayerData::Instance().InitPlayerData();
    };
    s.sceneInit = [] { game::SceneMgr::Instance().Init(); };
    s.destroyFightScene = [] { game::SceneMgr::Instance().DestoryScene(); };
    s.initFightScene = [] { game::SceneMgr::Instance().InitFightScene(); };
    s.makeMainState = [](game::FSMSystem* fsm) { return std::make_unique<game::MainState>(fsm); };
    s.makeFightState = [](game::FSMSystem* fsm) { return std::make_unique<game::FightState>(fsm); };
    s.setCameraControl = [](bool on) {
        if (game::CameraMgr* camera = game::CameraMgr::Instance()) camera->bIsCtr(on);
    };
    s.everSaved = [] { return !game::PlayerData::Instance().Data().timeOfflineData.IsMin(); };
    s.guideFinished = [] { return game::PlayerData::Instance().Data().bGuideFinish; };
    s.savePlayer = [] { game::PlayerData::Instance().SavePlayerData(); };
    s.audioUpdate = [] {
        if (game::CAudioMgr* audio = game::CAudioMgr::Instance()) audio->OnUpdate();
    };
    game::SetGameStateQuery([] {
        game::GameMgr* mgr = game::GameMgr::Find();
        return mgr ? mgr->GetGameState() : game::EM_StateID::None;
    });
    // Until the logo form exists, stand in for it: "Game_Start" 1.5 s after the logo would show.
    s.showForm = [](const std::string& name) {
        if (name != "Load_Logo") return;
        game::AlarmMgr().SetAlarm(1.5f, false,
                                  [](int) { game::MessageCenter::SendMessage(game::MessageType::Game_Start); });
    };
    StateReport::ClearProviders();
    StateReport::AddProvider(ReportField);
    static bool commandsAdded = false;
    if (!commandsAdded) {
        commandsAdded = true;
        AddScriptExtension(AddFieldScriptCommands);
    }
    // Frame steps around the scene update (see the frame order in GameHost.h).
    host.preUpdate.push_back([&host] { engine::ui::ProcessInput(host.Scene()); });
    host.postFrame.push_back([] { engine::tween::Step(); });
}

}  // namespace app
