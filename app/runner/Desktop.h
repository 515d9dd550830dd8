#pragma once
// The windowed game: boots a GameHost and hands its frames, UI and lifecycle to the SDL shell.
#include "app/runner/RunnerOptions.h"

namespace app {

int RunDesktopGame(const RunnerOptions& options);

}  // namespace app
