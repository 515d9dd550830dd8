#pragma once
// The headless game played from a shell (no display, no --seconds/--frames/--script): it runs in
// real time until Ctrl-C (or SIGTERM), prints one status line a second and saves on the way out,
// as closing the window does.
#include <iosfwd>

namespace app {

class GameHost;
class ScriptRunner;

// Returns the exit code (0).
int PlayInShell(GameHost& host, ScriptRunner& runner, std::ostream& out);

}  // namespace app
