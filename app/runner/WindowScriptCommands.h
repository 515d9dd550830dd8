#pragma once
// Runner commands for the window: focus-out, focus-in, minimise, restore (the same path as the
// desktop window's events, WindowLifecycle), and set-clipboard TEXT.
namespace app {

class ScriptRunner;
class GameHost;

void AddWindowScriptCommands(ScriptRunner& runner, GameHost& host);

}  // namespace app
