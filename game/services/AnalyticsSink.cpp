/*
 * Writes each report as one JSON line at the end of the file, moving a full file aside first.
 */
#include "game/services/AnalyticsSink.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"

namespace game {

void FileAnalyticsSink::Report(const std::string& operation, const std::string& fieldsJson) {
    nlohmann::ordered_json line;
    line["time"] = engine::WallClock::Now().ToIsoText();
    line["op"] = operation;
    auto fields = nlohmann::ordered_json::parse(fieldsJson, nullptr, false);
    if (fields.is_object())
        for (auto& [k, v] : fields.items()) line[k] = v;
    std::error_code ec;
    // For a missing file, file_size returns the largest value with ec set, so !ec keeps the first
    // report from attempting a rename.
    if (std::filesystem::file_size(file_, ec) >= limit_ && !ec) std::filesystem::rename(file_, file_ + ".1", ec);
    std::ofstream(file_, std::ios::app) << line.dump() << "\n";
}

}  // namespace game
