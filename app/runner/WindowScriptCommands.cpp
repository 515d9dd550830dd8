/*
 * Registers one command per window event, named by WindowEventName, and one that fills the
 * clipboard. None of them runs a frame itself; an event goes straight to the host.
 */
#include "app/runner/WindowScriptCommands.h"

#include "app/runner/GameHost.h"
#include "app/runner/ScriptRunner.h"
#include "engine/input/Clipboard.h"

namespace app {

void AddWindowScriptCommands(ScriptRunner& runner, GameHost& host) {
    for (engine::WindowEvent event : {engine::WindowEvent::FocusLost, engine::WindowEvent::FocusGained,
                                      engine::WindowEvent::Minimised, engine::WindowEvent::Restored}) {
        // `event` is captured by value because the loop variable is gone by the time a script runs
        // the command.
        runner.Define(engine::WindowEventName(event), [&host, event](const std::vector<std::string>& a, std::string&) {
            if (!a.empty()) return 2;
            host.Window(event);
            return 0;
        });
    }
    // What a player would paste: the text the settings form's import reads.
    runner.Define("set-clipboard", [](const std::vector<std::string>& a, std::string&) {
        if (a.size() != 1) return 2;
        engine::Clipboard::SetText(a[0]);
        return 0;
    });
}

}  // namespace app
