#pragma once
// Script commands that wait for a condition instead of a fixed time:
//   wait-until KEY VALUE MAXS  runs frames until the state's member KEY (a dotted path, as in
//                              expect-state) reads VALUE
//   wait-shown FORM MAXS       runs frames until the form FORM is open
// Both look before the first frame, so a condition that already holds costs nothing. MAXS counts
// runner seconds (frames of the fixed frame time), not scaled game time, so a paused game still
// times out; past it the command fails like an expect (exit 1) and says what it last saw.
namespace app {

class GameHost;
class ScriptRunner;

void AddWaitScriptCommands(ScriptRunner& runner, GameHost& host);

}  // namespace app
