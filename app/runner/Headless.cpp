#include "app/runner/Headless.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/runner/GameHost.h"
#include "app/runner/Screenshots.h"
#include "app/runner/ScriptRunner.h"
#include "app/runner/ShellPlay.h"
#include "app/runner/UIScriptCommands.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "game/av/ParticleEmitter.h"

namespace app {

namespace {

// Poses and particles cost time that only a picture shows, so a headless run computes them only
// when it takes one: the --screenshot option or a `screenshot` command in the script.
bool TakesPictures(const RunnerOptions& options, const std::string& script) {
    if (!options.screenshot.empty()) return true;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> words = ScriptRunner::SplitArgs(line, nullptr);
        if (!words.empty() && words[0] == "screenshot") return true;
    }
    return false;
}

// The script file's text; false, with the reason, when it is no script: a file that cannot be
// read, a folder, or an empty file (which would otherwise play in real time, unasked).
bool ReadScript(const std::string& path, std::string& script, std::string& why) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        why = "the script " + path + " is a folder, not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    if (in) ss << in.rdbuf();
    if (!in || in.bad()) {
        why = "cannot read the script " + path;
        return false;
    }
    script = ss.str();
    if (script.find_first_not_of(" \t\r\n") == std::string::npos) {
        why = "the script " + path + " is empty (without --script the game just plays)";
        return false;
    }
    return true;
}

}  // namespace

int RunHeadless(const RunnerOptions& options) {
    // "-": commands arrive on standard input one at a time, each answered (a driving program).
    const bool stream = options.script == "-";
    std::string script;
    if (!options.script.empty() && !stream) {
        std::string why;
        if (!ReadScript(options.script, script, why)) {
            std::cerr << why << "\n";
            return 2;
        }
    }

    GameHost host;
    std::string error;
    if (!host.Boot(options, &error)) {
        for (const std::string& line : host.ContentProblems()) std::cerr << line << "\n";
        std::cerr << error << std::endl;
        return host.ContentProblems().empty() ? 2 : 1;
    }
    // A stream cannot be looked ahead in: its screenshots may come at any line.
    if (stream || TakesPictures(options, script)) {
        engine::Animator::SetPosesApplied(true);
        game::ParticleEmitter::SetSimulationEnabled(true);
    }
    ScriptRunner runner(host, std::cout, std::cerr);
    AddUIScriptCommands(runner, host);
    AddScreenshotCommand(runner, host);
    ApplyScriptExtensions(runner, host);

    if (stream) {
        const int rc = runner.RunStream(std::cin);
        std::cout.flush();
        return rc;
    }
    // Nothing to run for: a person plays from the shell.
    if (script.empty() && !options.seconds && !options.frames && options.screenshot.empty())
        return PlayInShell(host, runner, std::cout);

    int rc = 0;
    if (!script.empty()) rc = runner.Run(script);
    if (rc == 0 && !runner.QuitSeen()) {
        long frames = 0;
        if (options.frames) frames = *options.frames;
        if (options.seconds) frames = std::lround(*options.seconds / ScriptRunner::kFrameTime);
        runner.RunFrames(frames);
    }
    if (rc == 0 && !options.screenshot.empty()) {
        std::string error;
        if (!TakeScreenshot(host, options.screenshot, engine::Screen::Width(), engine::Screen::Height(), &error)) {
            std::cerr << "screenshot " << options.screenshot << ": " << error << "\n";
            rc = 1;
        }
    }
    // Leaving the runner is quitting the game: the quit saves, as closing the window does.
    if (!runner.QuitSeen()) host.Quit();
    std::cout.flush();
    return rc;
}

}  // namespace app
