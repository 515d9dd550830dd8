/*
 * Derives the side folders from the engine's data folder and appends text to one log file per day.
 * ProcessException filters reports by type and passes them to Log, which makes the day's folder,
 * converts the text and writes it. Folder creation uses error codes, so a failure there does not
 * throw.
 */
#include "game/core/AppPath.h"

#include <filesystem>
#include <fstream>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Utf8.h"

namespace game {
namespace {

// UTF-8 to UTF-16 LE bytes (code points above U+FFFF become surrogate pairs).
std::string ToUtf16Le(const std::string& utf8) {
    std::string out;
    // Writes the low byte first by shifting, so the result does not depend on the machine's byte
    // order.
    auto put = [&](uint32_t unit) {
        out.push_back(static_cast<char>(unit & 0xff));
        out.push_back(static_cast<char>((unit >> 8) & 0xff));
    };
    for (size_t i = 0; i < utf8.size();) {
        // DecodeUtf8 moves i past the character it reads; the loop has no step of its own.
        uint32_t cp = engine::DecodeUtf8(utf8, i);
        if (cp >= 0x10000) {
            // U+1F600 becomes 0xF600 here; its top bits give 0xD83D and its low ten bits 0xDE00.
            cp -= 0x10000;
            put(0xd800 + (cp >> 10));
            put(0xdc00 + (cp & 0x3ff));
        } else {
            put(cp);
        }
    }
    return out;
}

}  // namespace

std::string AppPath::PATH_DATA() { return engine::Paths::DataDir() + "/../Data/"; }
std::string AppPath::LOGPATH() { return engine::Paths::DataDir() + "/../Log/"; }
std::string AppPath::CONFIG_DATA() { return engine::Paths::DataDir() + "/../Config/"; }

void AppPath::CheckDataPath() {
    std::error_code ec;
    std::filesystem::create_directories(PATH_DATA(), ec);
    if (ec) engine::Log::Info(ec.message());
}

void AppPath::Log(const std::string& szLog) {
    engine::CivilTime now = engine::WallClock::Now().ToCivil();
    // Month and day are not padded, so month 3, day 5 ends the folder name in "-3-5".
    std::string folder =
        LOGPATH() + std::to_string(now.year) + "-" + std::to_string(now.month) + "-" + std::to_string(now.day);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Binary mode matters: a text stream on Windows would put a lone 0x0D byte before each 0x0A
    // and shift the two-byte units after it.
    std::ofstream out(folder + "/Log.txt", std::ios::binary | std::ios::app);
    out << ToUtf16Le(szLog + "--" + engine::WallClock::Now().ToSaveText() + "\r\n");
}

void AppPath::ProcessException(const std::string& condition, const std::string& stackTrace, const std::string& type) {
    // Other types are dropped; an accepted report makes two entries, each with its own time.
    if (type != "Error" && type != "Warning" && type != "Exception") return;
    Log("[" + type + "]:" + condition);
    Log(stackTrace);
}

}  // namespace game
