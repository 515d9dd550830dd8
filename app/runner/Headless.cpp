#include "app/runner/Headless.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/runner/GameHost.h"
#include "app/runner/ScriptRunner.h"
#include "engine/core/Log.h"

namespace app {

int RunHeadless(const RunnerOptions& options) {
    std::string script;
    if (!options.script.empty()) {
        std::ifstream in(options.script, std::ios::binary);
        if (!in) {
            std::cerr << "cannot read the script " << options.script << "\n";
            return 2;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        script = ss.str();
    }

    GameHost host;
    std::string error;
    if (!host.Boot(options, &error)) {
        std::cerr << error << "\n";
        return 2;
    }
    ScriptRunner runner(host, std::cout, std::cerr);
    ApplyScriptExtensions(runner, host);

    int rc = 0;
    if (!script.empty()) rc = runner.Run(script);
    if (rc == 0 && !runner.QuitSeen()) {
        long frames = 0;
        if (options.frames) frames = *options.frames;
        if (options.seconds) frames = std::lround(*options.seconds / ScriptRunner::kFrameTime);
        runner.RunFrames(frames);
    }
    // Leaving the runner is quitting the game: the quit saves, as closing the window does.
    if (!runner.QuitSeen()) host.Quit();
    std::cout.flush();
    return rc;
}

}  // namespace app
