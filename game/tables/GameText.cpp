/*
 * Looks up player texts by key, picks the language and fills numbered holes. Get and Format go
 * through GetByName, which finds the row in the catalogue and lets Pick choose the cell; Format
 * then passes the result to Fill. Language, notation and epoch are function-local statics shared
 * by the whole program, and the two setters move the epoch only on a real change.
 */
#include "game/tables/GameText.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/core/Log.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"
#include "game/tables/TextKeys.h"

namespace game {
namespace tx {

const std::vector<const char*>& CodeKeys() {
// Stringizes each key of the list and adds a comma, so the vector follows TextKeys.h without a
// second list to maintain. The pointers are to literals and stay valid for the whole run.
#define HC_TEXT_KEY_NAME(name) #name,
    static const std::vector<const char*> keys = {HC_CODE_TEXT_KEYS(HC_TEXT_KEY_NAME)};
#undef HC_TEXT_KEY_NAME
    return keys;
}

}  // namespace tx

namespace texts {
namespace {

Language& CurrentSlot() {
    static Language language = Language::Chinese;
    return language;
}

// A key asked for that the table lacks is logged once, not once a frame.
void ReportMissing(std::string_view key) {
    // The transparent std::less<> lets count take the string_view directly, so a repeated miss
    // builds no string.
    static std::set<std::string, std::less<>> reported;
    if (reported.count(key)) return;
    reported.emplace(key);
    engine::Log::Error("the text table has no key \"" + std::string(key) + "\"");
}

int& EpochSlot() {
    static int epoch = 0;
    return epoch;
}

Notation& NotationSlot() {
    static Notation notation = Notation::Units;
    return notation;
}

}  // namespace

Language Current() { return CurrentSlot(); }
void SetCurrent(Language language) {
    // Compared before the assignment below; setting the same language again leaves the epoch
    // alone, and texts already made stay current.
    if (CurrentSlot() != language) ++EpochSlot();
    CurrentSlot() = language;
}

Notation CurrentNotation() { return NotationSlot(); }
void SetNotation(Notation notation) {
    if (NotationSlot() != notation) ++EpochSlot();
    NotationSlot() = notation;
}
const char* NotationName(Notation notation) { return notation == Notation::Scientific ? "scientific" : "units"; }
std::optional<Notation> NotationFromName(std::string_view name) {
    if (name == "units") return Notation::Units;
    if (name == "scientific") return Notation::Scientific;
    return std::nullopt;
}
int Epoch() { return EpochSlot(); }

const char* Code(Language language) { return language == Language::English ? "en" : "zh"; }

std::optional<Language> FromCode(std::string_view code) {
    if (code == "zh") return Language::Chinese;
    if (code == "en") return Language::English;
    return std::nullopt;
}

std::optional<Language> FromLocale(std::string_view locale) {
    // "en_US.UTF-8", "zh_CN", "en": the language is what comes before '_', '.' or '@'.
    const size_t end = locale.find_first_of("_.@");
    // With no separator, end is npos and substr takes the whole value: "C" becomes "c" and falls
    // through to nullopt.
    std::string lang(locale.substr(0, end));
    for (char& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lang == "zh") return Language::Chinese;
    if (lang == "en") return Language::English;
    return std::nullopt;
}

std::string GetByName(std::string_view key) {
    CTBLInfo& tables = CTBLInfo::Instance();
    // Start-up loads the texts with every table; a test that loads only its own tables still
    // reads the shipped texts.
    if (!tables.Source(Constants::Config_Text))
        tables.Load(Constants::Config_Text, [&tables](CTBLLoader& l) { tables.LoadTextInfo(l); });
    const TextInfo* row = tables.GetTextInfo(std::string(key));
    if (!row) {
        ReportMissing(key);
        return std::string(key);
    }
    return Pick(row->strZh, row->strEn);
}

std::string Get(TextKey key) { return GetByName(key.name); }

std::string Format(TextKey key, std::initializer_list<std::string_view> args) { return Fill(Get(key), args); }

// One pass from left to right; inserted arguments are not scanned again, so a brace inside one
// stays text. "{1}/{0}" with "a" and "b" gives "b/a", and "{{0}" gives "{0}".
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out.push_back('{');
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = pattern.find('}', i + 1);
            // A hole has one or two digits: "{12}" gives close - i = 3. "{}", "{123}" and "{x}"
            // are copied as plain text.
            if (close != std::string_view::npos && close > i + 1 && close - i <= 3) {
                std::string_view digits = pattern.substr(i + 1, close - i - 1);
                if (std::all_of(digits.begin(), digits.end(), [](char d) { return d >= '0' && d <= '9'; })) {
                    const size_t n = static_cast<size_t>(std::stoi(std::string(digits)));
                    // A hole numbered past the last argument disappears from the output, since i
                    // still moves on to its closing brace.
                    if (n < args.size()) out.append(*(args.begin() + n));
                    i = close;
                    continue;
                }
            }
        }
        out.push_back(c);
    }
    return out;
}

// Returns a reference to one of its two arguments, so the caller must keep both alive while using
// it; a temporary would dangle.
const std::string& Pick(const std::string& chinese, const std::string& english) {
    return Current() == Language::English && !english.empty() ? english : chinese;
}

// Follows the same hole rules as Fill, and the two must change together, or this would report
// holes that Fill does not replace.
std::vector<int> Holes(std::string_view text) {
    std::set<int> found;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') continue;
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        size_t close = text.find('}', i + 1);
        if (close == std::string_view::npos || close == i + 1 || close - i > 3) continue;
        std::string_view digits = text.substr(i + 1, close - i - 1);
        if (std::all_of(digits.begin(), digits.end(), [](char d) { return d >= '0' && d <= '9'; }))
            found.insert(std::stoi(std::string(digits)));
    }
    return {found.begin(), found.end()};
}

}  // namespace texts
}  // namespace game
