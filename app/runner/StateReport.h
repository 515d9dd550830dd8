#pragma once
// What dump-state prints and expect-state reads: one JSON object with the game state, the shown
// forms, the currencies, the field slots, the game time and the wall clock. Subsystems add their
// parts through providers set up by the game wiring, so the runner knows none of them.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace app {

class StateReport {
public:
    using Provider = std::function<void(nlohmann::ordered_json&)>;
    static void AddProvider(Provider provider);
    static void ClearProviders();
    static nlohmann::ordered_json Build();
};

// A member of a JSON object by a dotted path ("listExistRole", "field.3": members by name, arrays
// by index), or null.
const nlohmann::json* FindJsonMember(const nlohmann::json& root, const std::string& path);

// A member as the text a script compares against: strings bare, everything else dumped.
std::string JsonMemberText(const nlohmann::json& value);

// How many entries of the state's list KEY are not 0 (filled slots, waiting captives), or nothing
// with `why` set when the state has no such list.
std::optional<long> CountStateEntries(const std::string& key, std::string& why);

// The stored save record as text, or nothing when there is none.
std::optional<std::string> StoredSaveRecord();

}  // namespace app
