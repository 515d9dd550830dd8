#pragma once
// The start-up check of every template and asset costs more than the rest of the start, and its
// answer only changes when the content or the game does. The data folder keeps a stamp of the
// content that last passed: a fingerprint of every file in the assets folder (path and contents)
// and of the game's own executable (path, size, time of change). While the fingerprint matches, the start checks only
// the tables (which it loads anyway); any edit, a new file, another assets folder or a new build
// brings the whole check back. `--check-content` always checks everything.
#include <string>

namespace app {

// The fingerprint of the assets folder in use and of this executable; empty when it cannot be
// made (then there is nothing to compare, and the whole check runs).
std::string ContentFingerprint();
// Whether the content of `fingerprint` passed the whole check in this data folder before.
bool ContentPassedBefore(const std::string& dataDir, const std::string& fingerprint);
// Remembers that it did; a stamp that cannot be written only means checking again next time.
void RememberContentPassed(const std::string& dataDir, const std::string& fingerprint);

}  // namespace app
