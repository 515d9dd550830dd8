#include "app/runner/StateReport.h"

#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefStore.h"
#include "game/core/FSMState.h"
#include "game/core/GameMgr.h"

namespace app {
namespace {
std::vector<StateReport::Provider>& Providers() {
    static std::vector<StateReport::Provider> providers;
    return providers;
}
}  // namespace

void StateReport::AddProvider(Provider provider) { Providers().push_back(std::move(provider)); }
void StateReport::ClearProviders() { Providers().clear(); }

nlohmann::ordered_json StateReport::Build() {
    nlohmann::ordered_json j;
    game::GameMgr* mgr = game::GameMgr::Find();
    j["state"] = game::StateName(mgr ? mgr->GetGameState() : game::EM_StateID::None);
    j["forms"] = nlohmann::ordered_json::array();
    j["gold"] = "0";
    j["stone"] = 0;
    j["field"] = std::vector<int>(30, 0);
    for (auto& provider : Providers()) provider(j);
    j["time"] = engine::Time::GameTime();
    j["clock"] = engine::WallClock::Now().ToIsoText();
    return j;
}

std::optional<std::string> StoredSaveRecord() { return engine::Prefs::Get().GetString("PlayerDataInfo"); }

}  // namespace app
