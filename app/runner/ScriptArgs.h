#pragma once
// Splits one runner script line into words: blanks separate them outside double quotes; inside
// them \" and \\ stand for " and \ (JSON texts in set-pref and set-save), any other backslash is
// kept. `ok` is false when a quote is left open. Kept apart from the runner so it can be fuzzed.
#include <string>
#include <vector>

namespace app {

std::vector<std::string> SplitScriptArgs(const std::string& line, bool* ok);

}  // namespace app
