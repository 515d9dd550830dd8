#pragma once
// herocircle --check-content: loads every design table and every template and reports every
// problem (file, line, column or node path); the exit code is 0 only when there is none.
#include "app/runner/RunnerOptions.h"

namespace app {

int RunContentCheckMode(const RunnerOptions& options);

}  // namespace app
