#pragma once
// Runner commands for the window: focus-out, focus-in, minimise, restore. They take the same path
// as the desktop window's events (WindowLifecycle).
namespace app {

class ScriptRunner;
class GameHost;

void AddWindowScriptCommands(ScriptRunner& runner, GameHost& host);

}  // namespace app
