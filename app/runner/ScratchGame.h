#pragma once
// A game of a new player played by a tool of the runner (the balance simulator, the battle
// trials) rather than by a player: booted headless in a data folder of its own under the system's
// temporary folder, so it can never touch a real save, with a script runner whose records go
// nowhere. The folder goes again when the game ends, after the game has closed its store.
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "app/runner/GameHost.h"
#include "app/runner/RunnerOptions.h"
#include "app/runner/ScriptRunner.h"

namespace app {

class ScratchGame {
public:
    // `tag` names the folder (herocircle-TAG-PID).
    explicit ScratchGame(const std::string& tag);
    ScratchGame(const ScratchGame&) = delete;
    ScratchGame& operator=(const ScratchGame&) = delete;

    // Boots the game with `options` made headless and fresh in the scratch folder, and adds the UI's
    // script commands to its runner; false with the reason in `error`.
    bool Boot(RunnerOptions options, std::string* error);
    GameHost& Host() { return host_; }
    ScriptRunner& Runner() { return *runner_; }

private:
    // Removes the folder when destroyed: declared first, so it goes after the game.
    struct Folder {
        std::filesystem::path path;
        ~Folder();
    };
    Folder folder_;
    GameHost host_;
    std::ostringstream quiet_;
    std::optional<ScriptRunner> runner_;
};

}  // namespace app
