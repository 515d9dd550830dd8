#pragma once
// Script commands that span app starts and set tests up:
//   restart                    quit (which saves) and start again on the same data folder and clock
//   restart-after-crash        start again without the quit's save, as after the app was killed
//   set-clock "YYYY-MM-DD HH:MM:SS"   the wall clock stands there from now on (also backwards)
//   expect-event NAME COUNT    custom analytics events NAME sent since the script began
//                              (across restarts)
//   set-setting NAME VALUE     overrides a system setting, also over later start-ups
//   expect-active FORM/PATH true|false   the control is (not) active in the hierarchy
// dump-state gains `mergeSpeed`, `mergeAccLeft`, `battleAccLeft` (seconds) and `captives`.
namespace app {

class GameHost;
class ScriptRunner;

void AddSessionScriptCommands(ScriptRunner& runner, GameHost& host);
// The members of the state report named above.
void AddSessionStateProvider();

}  // namespace app
