#pragma once
// The script command of a player who only follows the tutorial's arrow:
//   follow-guide MAXS  whenever the guide points at a control (the state's guide.target), taps
//                      it, looks half a second, and runs frames meanwhile, until the tutorial is finished; each tap
//                      is a line "guide tap: FORM/PATH". Past MAXS runner seconds it fails like
//                      an expect and names the forms open and the row the guide waits on.
namespace app {

class GameHost;
class ScriptRunner;

void AddGuideScriptCommands(ScriptRunner& runner, GameHost& host);

}  // namespace app
