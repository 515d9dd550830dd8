/*
 * Puts the game's state together as one JSON object and offers the lookups that script checks make
 * in it and in the stored save. Build sets defaults first, lets the providers add or overwrite
 * members in the order they were registered, and writes the two times last. The provider list is
 * process-wide, so one added twice runs twice.
 */
#include "app/runner/StateReport.h"

#include <algorithm>
#include <charconv>
#include <sstream>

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
    // Defaults keep these members present, and in this order, even when no provider fills them.
    j["forms"] = nlohmann::ordered_json::array();
    j["gold"] = "0";
    j["stone"] = 0;
    j["field"] = std::vector<int>(30, 0);
    for (auto& provider : Providers()) provider(j);
    j["time"] = engine::Time::GameTime();
    j["clock"] = engine::WallClock::Now().ToIsoText();
    return j;
}

// Walks a dotted path: "field.3" takes the member field, then its element 3. An empty path gives
// the root itself. The result points into root and is valid only as long as root is.
const nlohmann::json* FindJsonMember(const nlohmann::json& root, const std::string& path) {
    const nlohmann::json* cur = &root;
    std::stringstream ss(path);
    std::string part;
    while (std::getline(ss, part, '.')) {
        if (cur->is_object()) {
            auto it = cur->find(part);
            if (it == cur->end()) return nullptr;
            cur = &*it;
        } else if (cur->is_array()) {
            size_t index = 0;
            auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), index);
            if (ec != std::errc() || p != part.data() + part.size() || index >= cur->size()) return nullptr;
            cur = &(*cur)[index];
        } else {
            return nullptr;
        }
    }
    return cur;
}

std::string JsonMemberText(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::optional<long> CountStateEntries(const std::string& key, std::string& why) {
    nlohmann::json state = StateReport::Build();
    const nlohmann::json* list = FindJsonMember(state, key);
    if (!list || !list->is_array()) {
        why = "the state has no list " + key;
        return std::nullopt;
    }
    // Zero marks an entry that does not count: [0, 5, 0, 2] gives 2.
    return std::count_if(list->begin(), list->end(), [](const nlohmann::json& v) { return v != 0; });
}

std::optional<std::string> StoredSaveRecord() { return engine::Prefs::Get().GetString("PlayerDataInfo"); }

}  // namespace app
