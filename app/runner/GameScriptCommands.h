#pragma once
// Script commands that read the game itself, beyond the runner's own:
//   expect-save-state SAVEKEY STATEKEY  the stored save's member equals the state's member
//   expect-state-min KEY N              the state's member (a number or a decimal text) is at least N
//   expect-tip TEXT                     a tip showing TEXT is on screen
//   expect-text FORM/PATH TEXT          the control's first text reads TEXT ("\\n" is a line break)
//   expect-count KEY N                  the state's list KEY holds N entries that are not 0
//   set-save KEY JSON                   replaces one member of the live save record (set up a test
//                                       player); before start-up it applies as the profile loads
namespace app {

class GameHost;
class ScriptRunner;

void AddGameScriptCommands(ScriptRunner& runner, GameHost& host);
// Applies the set-save edits a script made before the profile was loaded (the game wiring calls
// it right after loading).
void ApplyPendingSaveEdits();

}  // namespace app
