#pragma once
// The runner in the page (herocircle.html?script=FILE): the desktop's runner script played a
// line at a time between the page's frames. `wait S` waits S seconds of the page's own frames,
// drawn as the player sees them; every other line runs as the desktop's runner runs it, at once
// (its waits, wait-until and wait-shown among them, run frames of 1/60 s without drawing). Each
// record (`state: `, `save: `, `expect failed ...`) is one console message; the end of the
// script is the record `script: exit N` with the desktop's exit codes (0, 1, 2).
#include <memory>
#include <string>
#include <vector>

#include "app/runner/ScriptRunner.h"

namespace app {
class GameHost;
}

namespace web {

class PageRunner {
public:
    explicit PageRunner(app::GameHost& host);

    void Load(const std::string& scriptText);
    // Runs the lines that are due before this frame (dt: the frame's seconds).
    void BeforeFrame(float dt);
    // The script ended with `quit`: the page runs no more frames.
    bool QuitSeen() const { return runner_.QuitSeen(); }

private:
    void Finish(int code);

    app::ScriptRunner runner_;
    std::vector<std::string> lines_;
    size_t next_ = 0;
    double waitLeft_ = 0;
    bool running_ = false;
};

}  // namespace web
