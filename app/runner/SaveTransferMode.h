#pragma once
// herocircle --export-save FILE and --import-save FILE: the settings form's save export and import
// from a shell, on the store of the data folder, without starting the game, holding the folder's
// lock as a game does. Exit codes: 0 done, 1 refused (no save to export, a damaged or foreign
// text: nothing was replaced), 2 a game runs on the folder or its store is unusable.
#include "app/runner/RunnerOptions.h"

namespace app {

int RunSaveTransferMode(const RunnerOptions& options);

}  // namespace app
