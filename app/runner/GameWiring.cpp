#include "app/runner/GameWiring.h"

#include "app/runner/GameHost.h"
#include "engine/anim/AnimComponents.h"
#include "engine/render/MeshPart.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/res/Resources.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UISystem.h"
#include "game/av/AvEffectComponents.h"
#include "game/player/PlayerData.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"
#include "game/ui/RegisterUIFramework.h"
#include "game/ui/UIAutomation.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIMaskPanel.h"
#include "app/runner/StateReport.h"
#include "game/core/CTimeAlarmMgr.h"
#include "game/core/DiagnosticsConfig.h"
#include "game/core/GameMgr.h"
#include "game/core/GameServices.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/services/DataStatistical.h"

namespace app {

void RegisterAllComponents() {
    engine::ComponentRegistry::Register<engine::MeshPart>("MeshPart");
    engine::RegisterAnimComponents();
    game::RegisterAvEffectComponents();
    game::RegisterUIFramework();
    engine::ComponentRegistry::Register<game::GameMgr>("GameMgr");
    engine::ComponentRegistry::Register<game::HelperTools::Config>("Config");
}

namespace {

void WireUI(GameHost& host, game::GameServices& s) {
    host.preUpdate.push_back([&host] { engine::ui::ProcessInput(host.Scene()); });
    host.App().AddAfterUpdate([] { engine::tween::Step(); });
    s.uiInit = [] {
        game::UIManager::SetPrefabLookup([](const std::string& name) -> std::optional<std::string> {
            const game::UIPrefabInfo* row = game::CTBLInfo::Instance().GetUIPrefabInfo(name);
            if (!row) return std::nullopt;
            return row->strPath;
        });
        game::UIManager::Instance();
    };
    // The mask panel comes with the UI root's template; a damaged root has none, and the game then
    // runs without the login mask rather than not at all.
    s.maskShowLucency = [] {
        if (auto* mask = game::UIMaskPanel::Instance()) mask->SetMaskState(nullptr, game::UILucencyType::Lucency);
    };
    s.maskCancel = [] {
        if (auto* mask = game::UIMaskPanel::Instance()) mask->CancelMaskState();
    };
    StateReport::AddProvider([](nlohmann::ordered_json& j) { j["forms"] = game::UIAutomation::ShownForms(); });
}

void WireData(game::GameServices& s) {
    s.tablesInit = [] { game::CTBLInfo::Instance().Init(); };
    s.constantsInit = [] { game::Constants::InitSystemConfig(); };
    s.playerInit = [] { game::PlayerData::Instance().InitPlayerData(); };
    s.savePlayer = [] { game::PlayerData::Instance().SavePlayerData(); };
    s.everSaved = [] { return !game::PlayerData::Instance().Data().timeOfflineData.IsMin(); };
    s.guideFinished = [] { return game::PlayerData::Instance().Data().bGuideFinish; };
    game::PlayerData::SetNewPlayerHook([](int level) { game::DataStatistical::Instance()->LevelUp(level); });
    StateReport::AddProvider([](nlohmann::ordered_json& j) {
        const game::PlayerInfo& info = game::PlayerData::Instance().Data();
        j["gold"] = info.Gold;
        j["stone"] = info.Stone;
        std::vector<int> field(30, 0);
        for (size_t i = 0; i < field.size() && i < info.listExistRole.size(); ++i) field[i] = info.listExistRole[i];
        j["field"] = field;
    });
}

}  // namespace

void WireGame(GameHost& host) {
    game::GameServices& s = game::GameServices::Get();
    s = game::GameServices{};
    StateReport::ClearProviders();
    WireData(s);
    WireUI(host, s);
    s.analyticsInit = [] { game::DataStatistical::Instance()->Init(); };
    s.analyticsLogin = [] { game::DataStatistical::Instance()->PlayerLogin(); };
    s.analyticsPause = [] { game::DataStatistical::Instance()->OnPause(); };
    s.analyticsResume = [] { game::DataStatistical::Instance()->OnResume(); };
    s.analyticsPlayerExit = [] { game::DataStatistical::Instance()->PlayerExit(); };
    s.analyticsExit = [] { game::DataStatistical::Instance()->OnExit(); };
    s.showForm = [](const std::string& name) {
        // Until the logo form exists, stand in for it: "Game_Start" 1.5 s after the logo would show.
        if (name == "Load_Logo" && !engine::Resources::Exists(game::UIManager::PrefabPath(name), ".json")) {
            game::AlarmMgr().SetAlarm(1.5f, false,
                                      [](int) { game::MessageCenter::SendMessage(game::MessageType::Game_Start); });
            return;
        }
        game::UIManager::Instance()->ShowUI(name);
    };
}

}  // namespace app
