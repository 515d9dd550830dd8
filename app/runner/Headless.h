#pragma once
// The headless game: boots a GameHost, plays the script (if any), then runs --seconds/--frames,
// and returns the process exit code.
#include "app/runner/RunnerOptions.h"

namespace app {

int RunHeadless(const RunnerOptions& options);

}  // namespace app
