#pragma once
// The player-facing texts and the language they are shown in. Every text a player reads that the
// code makes is a row of Config/System/Text.txt: a key, its Chinese and its English. Code asks for
// a key (TextKeys.h) and fills the text's numbered holes ({0}, {1}, ...) with Format; it never
// writes a text itself. A key without a row reads as the key (and one log line), an empty
// English cell as the Chinese, so a missing text shows rather than vanishes.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class Language { Chinese, English };
// How amounts of gold are written: unit words (1.2万, 1.2K) or a power of ten (1.2e4).
enum class Notation { Units, Scientific };

// A key of the text table; the constants of TextKeys.h.
struct TextKey {
    const char* name;
};

namespace texts {

// The language texts and numbers are shown in (Chinese until set).
Language Current();
void SetCurrent(Language language);
// How amounts are written (units until set), and its saved name: "units", "scientific".
Notation CurrentNotation();
void SetNotation(Notation notation);
const char* NotationName(Notation notation);
std::optional<Notation> NotationFromName(std::string_view name);
// Moves on whenever the language or the notation changes, so a text made once can tell it is stale.
int Epoch();

// "zh" / "en" (as saved in the settings and given to --lang), and back; nullopt for anything else.
const char* Code(Language language);
std::optional<Language> FromCode(std::string_view code);
// The language a locale value names ("en_GB.UTF-8" English, "zh_CN.UTF-8" Chinese); nullopt for
// an empty value, "C", "POSIX" or a language the game has no texts in.
std::optional<Language> FromLocale(std::string_view locale);

// The text of a key in the current language.
std::string Get(TextKey key);
// The same by the key's name (a template's "key").
std::string GetByName(std::string_view key);
// The text with its holes filled: {0} by the first argument, and so on; "{{" is a brace.
std::string Format(TextKey key, std::initializer_list<std::string_view> args);
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args);
// A table's own text and its English sibling column: the English when it is chosen and written.
const std::string& Pick(const std::string& chinese, const std::string& english);
// The hole numbers a text uses, sorted, each once ({0} {1} {0} gives 0, 1).
std::vector<int> Holes(std::string_view text);

}  // namespace texts
}  // namespace game
