/*
 * Keeps one settings object for the whole process, turns it to and from JSON text, and hands its
 * values to the mixer and the texts. Load and Save move the object between the preference store
 * and memory; neither calls Apply, so changed values take effect only once Apply runs. Reading is
 * lenient: a member with a wrong type or an unsupported value falls back by itself, and only text
 * that is no JSON object is refused whole. A language set for the run is held beside the object,
 * so Save does not write it.
 */
#include "game/player/PlayerSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"

namespace game {
namespace {

// Clamps before rounding, so 250 gives 100, -5 gives 0 and 79.6 gives 80. A string or a boolean
// under the key gives the fallback.
int Volume(const nlohmann::json& j, const char* key, int fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return fallback;
    const double v = it->get<double>();
    return std::isfinite(v) ? static_cast<int>(std::lround(std::clamp(v, 0.0, 100.0))) : fallback;
}

bool Flag(const nlohmann::json& j, const char* key, bool fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::string Choice(const nlohmann::json& j, const char* key, const std::string& fallback,
                   bool (*valid)(const std::string&)) {
    auto it = j.find(key);
    // The type test has to come first, because get throws on a value that is not a string.
    return it != j.end() && it->is_string() && valid(it->get<std::string>()) ? it->get<std::string>() : fallback;
}

bool ValidLanguage(const std::string& code) { return texts::FromCode(code).has_value(); }
bool ValidNotation(const std::string& name) { return texts::NotationFromName(name).has_value(); }

// Empty means that the saved setting decides.
std::optional<Language>& RunLanguage() {
    static std::optional<Language> language;
    return language;
}

}  // namespace

PlayerSettings& PlayerSettings::Current() {
    static PlayerSettings settings;
    return settings;
}

std::string PlayerSettings::ToJson() const {
    nlohmann::ordered_json j;
    j["nMusicVolume"] = nMusicVolume;
    j["nSoundVolume"] = nSoundVolume;
    j["bMute"] = bMute;
    j["bBatteryMode"] = bBatteryMode;
    j["language"] = language;
    j["notation"] = notation;
    return j.dump();
}

bool PlayerSettings::FromJson(const std::string& text, PlayerSettings& out) {
    // With exceptions switched off, broken text comes back as a discarded value instead of
    // throwing.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    // Reading into a fresh object gives absent members their defaults and leaves `out` alone until
    // the end.
    PlayerSettings s;
    s.nMusicVolume = Volume(j, "nMusicVolume", s.nMusicVolume);
    s.nSoundVolume = Volume(j, "nSoundVolume", s.nSoundVolume);
    s.bMute = Flag(j, "bMute", s.bMute);
    s.bBatteryMode = Flag(j, "bBatteryMode", s.bBatteryMode);
    // Settings saved before there was a choice were a Chinese player's.
    s.language = Choice(j, "language", s.language, ValidLanguage);
    s.notation = Choice(j, "notation", s.notation, ValidNotation);
    out = s;
    return true;
}

void PlayerSettings::Load() {
    // The reset comes first because FromJson leaves its target as it was on a refusal, and values
    // from before the load would stay.
    Current() = PlayerSettings{};
    auto text = engine::Prefs::Get().GetString(kPrefKey);
    // The locale counts only when nothing is stored; an unreadable entry keeps the default "zh".
    if (!text) Current().language = texts::Code(LocaleLanguage());
    if (text && !FromJson(*text, Current()))
        engine::Log::Warning(std::string("preference ") + kPrefKey + " is unreadable; using the default settings");
}

bool PlayerSettings::Save() { return engine::Prefs::Get().SetString(kPrefKey, Current().ToJson()); }

void PlayerSettings::Apply() {
    const PlayerSettings& s = Current();
    // Mute sends zero and keeps the percentages, so unmuting brings them back; a volume of 80 is
    // sent as 0.8.
    engine::AudioSystem::SetMusicVolume(s.bMute ? 0.0f : static_cast<float>(s.nMusicVolume) / 100.0f);
    engine::AudioSystem::SetEffectsVolume(s.bMute ? 0.0f : static_cast<float>(s.nSoundVolume) / 100.0f);
    // The run's language wins, then the saved code, then Chinese for a code that maps to no
    // language.
    texts::SetCurrent(RunLanguage().value_or(texts::FromCode(s.language).value_or(Language::Chinese)));
    texts::SetNotation(texts::NotationFromName(s.notation).value_or(Notation::Units));
}

void PlayerSettings::SetLanguageForThisRun(std::optional<Language> language) { RunLanguage() = language; }
std::optional<Language> PlayerSettings::LanguageForThisRun() { return RunLanguage(); }

Language PlayerSettings::LocaleLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first that names a language the game has decides; "C" and the like name none.
        const char* value = std::getenv(name);
        if (std::optional<Language> language = value ? texts::FromLocale(value) : std::nullopt) return *language;
    }
    return Language::Chinese;
}

}  // namespace game
