// The settings and statistics records beside the save: what a damaged or edited entry reads as,
// and that an unreadable one never stops the game.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/prefs/PrefStore.h"
#include "game/player/PlayerSettings.h"
#include "game/player/PlayerStats.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// Each case parses into a fresh PlayerSettings. A number outside 0 to 100 is clamped, so 250 reads
// as 100 and -5 as 0, while a member of the wrong type falls back to its own default and the parse
// still succeeds. Text that isn't JSON, or whose top level is an array, returns false.
TEST(PlayerSettingsTest, EntriesReadWithDefaultsAndClampedVolumes) {
    struct Case {
        const char* text;
        bool ok;
        int music, sound;
        bool mute, battery;
    };
    const Case cases[] = {
        {R"({"nMusicVolume":30,"nSoundVolume":70,"bMute":true,"bBatteryMode":true})", true, 30, 70, true, true},
        {R"({"nMusicVolume":250,"nSoundVolume":-5})", true, 100, 0, false, false},
        {R"({"nMusicVolume":"loud","bMute":"yes"})", true, 80, 100, false, false},
        {R"({})", true, 80, 100, false, false},
        {R"([1,2])", false, 80, 100, false, false},
        {"not json", false, 80, 100, false, false},
    };
    for (const Case& c : cases) {
        PlayerSettings s;
        // The fields are checked after a false result too: a refused text must leave the defaults,
        // 80 and 100, and nothing half read.
        EXPECT_EQ(PlayerSettings::FromJson(c.text, s), c.ok) << c.text;
        EXPECT_EQ(s.nMusicVolume, c.music) << c.text;
        EXPECT_EQ(s.nSoundVolume, c.sound) << c.text;
        EXPECT_EQ(s.bMute, c.mute) << c.text;
        EXPECT_EQ(s.bBatteryMode, c.battery) << c.text;
    }
}

TEST(PlayerSettingsTest, UnreadableEntriesGiveDefaultsAndTheStatsAreKeptAside) {
    testing_support::TestWorld world;
    engine::PrefStore& store = engine::Prefs::Get();
    store.SetString(PlayerSettings::kPrefKey, "{broken");
    store.SetString(PlayerStats::kPrefKey, "{broken");
    // A value other than the default makes the reset visible; without it the 80 below could simply
    // be what was there before Load.
    PlayerSettings::Current().nMusicVolume = 10;
    PlayerSettings::Load();
    EXPECT_EQ(PlayerSettings::Current().nMusicVolume, 80);
    PlayerStats::Load();
    EXPECT_EQ(PlayerStats::Current().nMerges, 0);
    EXPECT_EQ(store.GetString(std::string(PlayerStats::kPrefKey) + ".Damaged"), "{broken");

    PlayerStats::Current().nMerges = 12;
    // The first amount has 30 digits, beyond any 64-bit integer, so the total has to be kept as
    // decimal text. The "-5" adds nothing and the "1" carries the ending from 890 to 891.
    PlayerStats::Current().AddGoldEarned("123456789012345678901234567890");
    PlayerStats::Current().AddGoldEarned("-5");
    PlayerStats::Current().AddGoldEarned("1");
    // Save replaces the broken entry under the same key, so the Load after it reads real counts
    // and not defaults again.
    ASSERT_TRUE(PlayerStats::Save());
    PlayerStats::Load();
    EXPECT_EQ(PlayerStats::Current().nMerges, 12);
    EXPECT_EQ(PlayerStats::Current().strGoldEarned, "123456789012345678901234567891");
}

TEST(PlayerSettingsTest, LanguageAndNotationReadOnlyKnownNames) {
    struct Case {
        const char* text;
        const char* language;
        const char* notation;
    } cases[] = {
        {R"({"language":"en","notation":"scientific"})", "en", "scientific"},
        {R"({"language":"fr","notation":"roman"})", "zh", "units"},
        {R"({"language":1,"notation":null})", "zh", "units"},
        {R"({"nMusicVolume":30})", "zh", "units"},  // saved before there was a choice: Chinese
    };
    for (const Case& c : cases) {
        PlayerSettings s;
        ASSERT_TRUE(PlayerSettings::FromJson(c.text, s)) << c.text;
        EXPECT_EQ(s.language, c.language) << c.text;
        EXPECT_EQ(s.notation, c.notation) << c.text;
    }
}

TEST(PlayerSettingsTest, ANewPlayersLanguageComesFromTheFirstLocaleVariableThatNamesOne) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        Language expected;
    } cases[] = {
        {nullptr, nullptr, "en_US.UTF-8", Language::English},
        {nullptr, "zh_CN.UTF-8", "en_US.UTF-8", Language::Chinese},
        {"en_GB.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", Language::English},
        {"C.UTF-8", nullptr, "en_US.UTF-8", Language::English},  // "C" names no language
        {nullptr, nullptr, "de_DE.UTF-8", Language::Chinese},
        {nullptr, nullptr, nullptr, Language::Chinese},
    };
    // A null value unsets the variable, since the environment persists from one case to the next
    // and a leftover LC_ALL would be read before LANG.
    auto put = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
    for (const Case& c : cases) {
        put("LC_ALL", c.all);
        put("LC_MESSAGES", c.messages);
        put("LANG", c.lang);
        EXPECT_EQ(PlayerSettings::LocaleLanguage(), c.expected) << (c.lang ? c.lang : "-");
    }
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "C.UTF-8", 1);

    testing_support::TestWorld world;
    setenv("LANG", "en_US.UTF-8", 1);
    PlayerSettings::Load();  // no entry: a new player
    EXPECT_EQ(PlayerSettings::Current().language, "en");
    // The locale is still English here, yet the result is "zh": the locale is consulted when there
    // is no entry at all, not when an entry lacks its language.
    engine::Prefs::Get().SetString(PlayerSettings::kPrefKey, R"({"nMusicVolume":30})");
    PlayerSettings::Load();  // an entry from before the choice
    EXPECT_EQ(PlayerSettings::Current().language, "zh");
    // The environment outlives the test, so an English LANG would reach later tests in the same
    // process.
    setenv("LANG", "C.UTF-8", 1);
}

}  // namespace
}  // namespace game
