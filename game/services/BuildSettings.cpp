/*
 * Reads the build settings on the first Get and keeps one copy for the process. Reload assigns
 * into that same object, so a reference from Get stays valid and shows the new values.
 */
#include "game/services/BuildSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace game {
namespace {
BuildSettings& Slot() {
    static BuildSettings settings;
    return settings;
}
bool& Loaded() {
    static bool loaded = false;
    return loaded;
}
}  // namespace

const BuildSettings& BuildSettings::Get() {
    if (!Loaded()) Reload();
    return Slot();
}

void BuildSettings::Reload() {
    // Set before reading, so a missing or broken file is tried once and not again on each Get.
    Loaded() = true;
    BuildSettings s;
    auto text = engine::Resources::LoadFile("Config/Build.json");
    if (text) {
        // A value of the wrong type throws too: fields read before it keep the file's values,
        // later ones their defaults.
        try {
            auto j = nlohmann::json::parse(*text);
            s.analyticsAppKey = j.value("analyticsAppKey", s.analyticsAppKey);
            s.analyticsChannel = j.value("analyticsChannel", s.analyticsChannel);
            if (auto it = j.find("adPlacements"); it != j.end() && it->is_object())
                for (auto& [k, v] : it->items())
                    if (v.is_string()) s.adPlacements[k] = v.get<std::string>();
            if (auto it = j.find("adNetwork"); it != j.end() && it->is_object()) {
                s.adLoadDelay = std::max(0.0f, it->value("loadDelay", s.adLoadDelay));
                s.adWatchSeconds = std::max(0.0f, it->value("watchSeconds", s.adWatchSeconds));
                s.adFill = std::clamp(it->value("fill", s.adFill), 0.0f, 1.0f);
            }
        } catch (const nlohmann::json::exception& e) {
            engine::Log::Error(std::string("Config/Build.json: ") + e.what());
        }
    }
    Slot() = std::move(s);
}

}  // namespace game
