// herocircle: the desktop game, or with --headless the scriptable runner.
#include <cstdio>
#include <string>
#include <vector>

#include "app/runner/BalanceSimulator.h"
#include "app/runner/BattleTrials.h"
#include "app/runner/ContentCheckMode.h"
#include "app/runner/Desktop.h"
#include "app/runner/Headless.h"
#include "app/runner/RunnerOptions.h"
#include "app/runner/SaveTransferMode.h"
#include "app/shell/Shell.h"

// Runs one mode per start: options are tested from the top and the first that is set takes over,
// so the order of these tests is their precedence. With both checkContent and simulateHours set,
// only the content check runs.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::RunnerOptions options;
    // No value means the arguments were accepted. An empty text asks for the usage alone and exits
    // with 0; any other text is a mistake, printed ahead of the usage, with exit code 2.
    if (auto problem = app::RunnerOptions::Parse(args, options)) {
        if (!problem->empty()) std::fprintf(stderr, "herocircle: %s\n", problem->c_str());
        std::fputs(app::RunnerOptions::Usage().c_str(), stderr);
        return problem->empty() ? 0 : 2;
    }
    if (options.checkContent) return app::RunContentCheckMode(options);
    if (options.simulateHours) return app::RunBalanceSimulator(options);
    if (!options.battleTrials.empty()) return app::RunBattleTrials(options);
    if (!options.exportSave.empty() || !options.importSave.empty()) return app::RunSaveTransferMode(options);
    if (options.headless) return app::RunHeadless(options);
    // Tested after every other mode, so those never depend on a display.
    if (!app::DisplayAvailable()) {
        std::fprintf(stderr, "%s\n", app::NoDisplayMessage("herocircle").c_str());
        return 1;
    }
    return app::RunDesktopGame(options);
}
