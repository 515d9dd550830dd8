#include "app/runner/GameWiring.h"

#include "app/runner/GameHost.h"
#include "engine/anim/AnimComponents.h"
#include "engine/render/MeshPart.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/av/AvEffectComponents.h"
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
    engine::ComponentRegistry::Register<game::GameMgr>("GameMgr");
    engine::ComponentRegistry::Register<game::HelperTools::Config>("Config");
}

void WireGame(GameHost&) {
    game::GameServices& s = game::GameServices::Get();
    s = game::GameServices{};
    s.analyticsInit = [] { game::DataStatistical::Instance()->Init(); };
    s.analyticsLogin = [] { game::DataStatistical::Instance()->PlayerLogin(); };
    s.analyticsPause = [] { game::DataStatistical::Instance()->OnPause(); };
    s.analyticsResume = [] { game::DataStatistical::Instance()->OnResume(); };
    s.analyticsPlayerExit = [] { game::DataStatistical::Instance()->PlayerExit(); };
    s.analyticsExit = [] { game::DataStatistical::Instance()->OnExit(); };
    // Until the logo form exists, stand in for it: "Game_Start" 1.5 s after the logo would show.
    s.showForm = [](const std::string& name) {
        if (name != "Load_Logo") return;
        game::AlarmMgr().SetAlarm(1.5f, false,
                                  [](int) { game::MessageCenter::SendMessage(game::MessageType::Game_Start); });
    };
}

}  // namespace app
