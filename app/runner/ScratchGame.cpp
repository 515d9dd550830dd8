/*
 * Gives a tool's game a folder named by tag and process id, emptied before use and removed at the
 * end. The script runner is made by Boot, so Runner() may be called only after Boot has returned
 * true.
 */
#include "app/runner/ScratchGame.h"

#include <system_error>
#include <unistd.h>

#include "app/runner/UIScriptCommands.h"

namespace app {

ScratchGame::Folder::~Folder() {
    std::error_code ec;
    // The error_code overload ignores a failed delete, where the other would throw out of a
    // destructor and end the program.
    std::filesystem::remove_all(path, ec);
}

ScratchGame::ScratchGame(const std::string& tag) {
    folder_.path = std::filesystem::temp_directory_path() / ("herocircle-" + tag + "-" + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::remove_all(folder_.path, ec);
}

bool ScratchGame::Boot(RunnerOptions options, std::string* error) {
    options.headless = true;
    options.fresh = true;
    options.dataDir = folder_.path.string();
    if (!host_.Boot(options, error)) return false;
    runner_.emplace(host_, quiet_, quiet_);
    AddUIScriptCommands(*runner_, host_);
    ApplyScriptExtensions(*runner_, host_);
    return true;
}

}  // namespace app
