/*
 * Gives test scripts commands that check the stored save, the reported state, and the tips and
 * texts on screen, and one that edits the live profile. A handler returns 2 for arguments it
 * cannot use, 1 for a check or edit that failed and 0 for success. State checks build the report
 * afresh on each call, so they see the game as it is at that moment. Profile edits pass through
 * the save record's writer and reader; those made before loading wait in a queue until
 * ApplyPendingSaveEdits replays them in script order.
 */
#include "app/runner/GameScriptCommands.h"

#include <gmpxx.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/runner/GameHost.h"
#include "app/runner/GameReports.h"
#include "app/runner/ScriptRunner.h"
#include "app/runner/StateReport.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerData.h"
#include "game/player/SaveRecordReader.h"
#include "game/player/SaveRecordWriter.h"
#include "game/player/Value.h"
#include "game/tables/CellParse.h"
#include "game/ui/UIAutomation.h"

namespace app {
namespace {

// set-save edits made before the profile was loaded, applied as it loads.
std::vector<std::pair<std::string, std::string>>& PendingSaveEdits() {
    static std::vector<std::pair<std::string, std::string>> edits;
    return edits;
}

// Replaces one member of `info` through the save record's own reader; false with `why` set when
// the record has no such member or the value does not fit it.
bool EditSave(game::PlayerInfo& info, const std::string& key, const std::string& text, std::string& why) {
    // Going through the record's JSON lets a script use the saved member names. `info` is assigned
    // only at the very end, so a refused edit leaves it as it was.
    auto record = nlohmann::json::parse(game::SaveRecordWriter::Write(info));
    if (!record.contains(key)) {
        why = "the save record has no member " + key;
        return false;
    }
    // With exceptions off, text that is not JSON gives a discarded value instead of throwing. For
    // a text member, 500 parses as a number and goes back to the text "500"; an unquoted abc does
    // not parse and is taken as the text abc.
    auto value = nlohmann::json::parse(text, nullptr, false);
    // Gold is a decimal text in the record: a bare number given for a text member is that text.
    if (value.is_discarded() || (record[key].is_string() && !value.is_string())) value = text;
    record[key] = value;
    game::PlayerInfo edited = info;
    if (!game::SaveRecordReader::Read(record.dump(), edited).Ok()) {
        why = "the value does not fit " + key;
        return false;
    }
    info = std::move(edited);
    return true;
}

// A whole number from a JSON number or a decimal text (gold is a text), for comparisons.
std::optional<mpz_class> WholeNumber(const nlohmann::json& value) {
    // mpz_class has no constructor for long long, hence the detour through decimal text.
    if (value.is_number_integer()) return mpz_class(std::to_string(value.get<long long>()));
    if (value.is_string()) return game::Value::ParseDecimal(value.get<std::string>());
    return std::nullopt;
}

}  // namespace

void AddGameScriptCommands(ScriptRunner& runner, GameHost&) {
    runner.Define("expect-save-state", [](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 2) return 2;
        auto text = StoredSaveRecord();
        // A missing record becomes a null value and an unparsable one a discarded value, so
        // neither throws here; the discarded one is then reported as lacking the member.
        auto record = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        nlohmann::json state = StateReport::Build();
        const nlohmann::json* saved = record.is_discarded() ? nullptr : FindJsonMember(record, a[0]);
        const nlohmann::json* shown = FindJsonMember(state, a[1]);
        if (!saved || !shown) {
            why = !saved ? "the save record has no member " + a[0] : "the state has no member " + a[1];
            return 1;
        }
        // JSON values are compared with their types: the number 5 does not equal the text "5".
        if (*saved != *shown) {
            why = a[0] + " is saved as " + saved->dump() + " but the state's " + a[1] + " is " + shown->dump();
            return 1;
        }
        return 0;
    });
    runner.Define("expect-state-min", [](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 2) return 2;
        auto least = game::Value::ParseDecimal(a[1]);
        if (!least) return 2;
        nlohmann::json state = StateReport::Build();
        const nlohmann::json* member = FindJsonMember(state, a[0]);
        auto value = member ? WholeNumber(*member) : std::nullopt;
        if (!value) {
            why = "the state has no whole number " + a[0];
            return 1;
        }
        // Compared as big integers: 900 is below 1000 here, while as texts "900" would sort after
        // "1000".
        if (*value < *least) {
            why = a[0] + " is " + value->get_str() + ", expected at least " + a[1];
            return 1;
        }
        return 0;
    });
    runner.Define("expect-tip", [](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 1) return 2;
        nlohmann::ordered_json state;
        ReportScreens(state);
        for (const auto& tip : state["tips"])
            if (tip.get<std::string>() == a[0]) return 0;
        why = "no tip \"" + a[0] + "\" is shown; tips: " + state["tips"].dump();
        return 1;
    });
    runner.Define("expect-text", [](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 2) return 2;
        engine::Node* control = game::UIAutomation::FindControl(a[0], &why);
        if (!control) return 1;
        auto* text = control->GetComponentInChildren<engine::ui::Text>(true);
        if (!text) {
            why = a[0] + " has no text";
            return 1;
        }
        std::string wanted = a[1];
        // Each backslash and n pair shrinks to one character, so the search resumes one further
        // on: a pair found at 1 is replaced and the scan continues at 2.
        for (size_t at = wanted.find("\\n"); at != std::string::npos; at = wanted.find("\\n", at + 1))
            wanted.replace(at, 2, "\n");
        if (text->text == wanted) return 0;
        why = a[0] + " reads \"" + text->text + "\", expected \"" + wanted + "\"";
        return 1;
    });
    runner.Define("expect-count", [](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 2) return 2;
        auto wanted = game::CellParse::ParseInt(a[1]);
        if (!wanted) return 2;
        std::optional<long> count = CountStateEntries(a[0], why);
        if (!count) return 1;
        if (*count == *wanted) return 0;
        why = a[0] + " holds " + std::to_string(*count) + " entries that are not 0, expected " + a[1];
        return 1;
    });
    runner.Define("set-save", [](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 2) return 2;
        game::PlayerData& player = game::PlayerData::Instance();
        game::PlayerInfo info = player.Data();
        // The edit is tried on a copy even before loading, so an unknown member or unfit value
        // fails at its own script line. Only the key and text are queued, because the edit must
        // land on the profile that loading brings.
        if (!EditSave(info, a[0], a[1], why)) return 1;
        // Before start-up (the script's first lines) the edit waits for the profile to load.
        if (!player.Loaded())
            PendingSaveEdits().emplace_back(a[0], a[1]);
        else
            player.SetData(info);
        return 0;
    });
}

void ApplyPendingSaveEdits() {
    game::PlayerData& player = game::PlayerData::Instance();
    // All edits build up on one copy in order, so the last edit of a member wins. One that fails
    // is logged and skipped, and the others still apply.
    game::PlayerInfo info = player.Data();
    std::string why;
    for (const auto& [key, text] : PendingSaveEdits())
        if (!EditSave(info, key, text, why)) engine::Log::Error("set-save " + key + ": " + why);
    if (!PendingSaveEdits().empty()) player.SetData(info);
    // Emptied so that a second load in the same process does not repeat the edits.
    PendingSaveEdits().clear();
}

}  // namespace app
