// herocircle: the desktop game, or with --headless the scriptable runner.
#include <cstdio>
#include <string>
#include <vector>

#include "app/runner/ContentCheckMode.h"
#include "app/runner/Headless.h"
#include "app/runner/RunnerOptions.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::RunnerOptions options;
    if (auto problem = app::RunnerOptions::Parse(args, options)) {
        if (!problem->empty()) std::fprintf(stderr, "herocircle: %s\n", problem->c_str());
        std::fputs(app::RunnerOptions::Usage(), stderr);
        return problem->empty() ? 0 : 2;
    }
    if (options.checkContent) return app::RunContentCheckMode(options);
    if (options.headless) return app::RunHeadless(options);
    std::fputs(
        "herocircle: the desktop window is not built yet; run with --headless "
        "(for example: herocircle --headless --seconds 3 --fresh)\n",
        stderr);
    return 1;
}
