/*
 * Adds two script checks, one on the stored save record and one on the reported state. Both return
 * 0 when the check holds, 1 when it fails, with the reason in `why`, and 2 when the arguments are
 * malformed: not exactly two, or a second one that is not a whole number.
 */
#include "app/runner/SaveScriptCommands.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/runner/ScriptRunner.h"
#include "app/runner/StateReport.h"
#include "game/tables/CellParse.h"

namespace app {

void AddSaveScriptCommands(ScriptRunner& runner, GameHost&) {
    runner.Define("expect-save-length", [](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 2) return 2;
        auto wanted = game::CellParse::ParseInt(a[1]);
        if (!wanted) return 2;
        auto text = StoredSaveRecord();
        // Parsing runs with exceptions off, so a damaged record comes back discarded and ends in
        // the failure below instead of a throw.
        auto record = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        const nlohmann::json* member = record.is_discarded() ? nullptr : FindJsonMember(record, a[0]);
        if (!member || !(member->is_array() || member->is_object())) {
            why = "the save record has no list " + a[0];
            return 1;
        }
        if (member->size() == static_cast<size_t>(*wanted)) return 0;
        why = a[0] + " has " + std::to_string(member->size()) + " entries, expected " + a[1];
        return 1;
    });
    runner.Define("expect-count-min", [](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 2) return 2;
        auto least = game::CellParse::ParseInt(a[1]);
        if (!least) return 2;
        std::optional<long> count = CountStateEntries(a[0], why);
        // The count has put its own reason in `why`, which is passed on unchanged.
        if (!count) return 1;
        if (*count >= *least) return 0;
        why = a[0] + " holds " + std::to_string(*count) + " entries that are not 0, expected at least " + a[1];
        return 1;
    });
}

}  // namespace app
