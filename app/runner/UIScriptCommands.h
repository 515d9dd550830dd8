#pragma once
// The runner's UI commands: tap FORM/PATH, drag X1 Y1 X2 Y2 S, expect-shown FORM, expect-hidden
// FORM, back (the back key). Taps and drags go through engine::Input like a finger, so a covered control is not
// reached.
namespace app {

class GameHost;
class ScriptRunner;

void AddUIScriptCommands(ScriptRunner& runner, GameHost& host);

}  // namespace app
