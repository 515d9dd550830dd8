#pragma once
// herocircle --check-content: loads every design table and every template and reports every
// problem (file, line, column or node path); the exit code is 0 only when there is none.
#include "app/runner/RunnerOptions.h"

#include <string>
#include <vector>

namespace app {

int RunContentCheckMode(const RunnerOptions& options);
// Every problem of the tables and templates in the assets folder in use, one line each (file,
// line and column, or the node path). The game runs it at start-up and does not start on any.
// Needs the component types registered. With `tablesOnly`, only the design tables (for a start
// whose content passed the whole check before: see ContentStamp).
std::vector<std::string> CollectContentProblems(bool tablesOnly = false);

}  // namespace app
