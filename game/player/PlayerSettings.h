#pragma once
// The player's settings: music and sound volumes, mute, battery mode, the language and the
// notation of amounts. Kept under their own
// preference key, outside the save record, so that importing or repairing a save never touches
// them and they never reach the record's exact form. The settings form edits them; the audio
// system and the desktop frame pacing read them.
#include <optional>
#include <string>

#include "game/tables/GameText.h"

namespace game {

struct PlayerSettings {
    static constexpr const char* kPrefKey = "PlayerSettings";

    int nMusicVolume = 80;           // percent, 0..100
    int nSoundVolume = 100;          // percent, 0..100
    bool bMute = false;              // silences both without forgetting the volumes
    bool bBatteryMode = false;       // draw at most 30 frames a second
    std::string language = "zh";     // "zh" or "en"; a new player's comes from the system's locale
    std::string notation = "units";  // "units" or "scientific"

    // The settings in use (defaults until Load).
    static PlayerSettings& Current();
    // Reads the stored settings into Current(); a missing or unreadable entry gives the defaults
    // (logged when unreadable, and left in the store until the next Save replaces it).
    static void Load();
    // Writes Current() to the store; false when the store refused (logged by the store).
    static bool Save();
    // Hands the volumes to the mixer, the language and the notation to the texts.
    static void Apply();
    // The language of this run whatever the settings say (the runner's --lang); the saved setting
    // stays as it is until the player picks one in the settings.
    static void SetLanguageForThisRun(std::optional<Language> language);
    static std::optional<Language> LanguageForThisRun();
    // The language the locale environment names: the first of LC_ALL, LC_MESSAGES and LANG that
    // names English or Chinese; Chinese when none does.
    static Language LocaleLanguage();

    std::string ToJson() const;
    // False (and `out` untouched) when `text` is no settings object; missing members keep defaults,
    // volumes are clamped to 0..100.
    static bool FromJson(const std::string& text, PlayerSettings& out);
};

}  // namespace game
