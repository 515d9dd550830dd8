#pragma once
// Script commands for the checks of the save and store:
//   expect-save-length KEY N   the stored save's list or object KEY has N entries
//   expect-count-min KEY N     the state's list KEY holds at least N entries that are not 0
namespace app {

class GameHost;
class ScriptRunner;

void AddSaveScriptCommands(ScriptRunner& runner, GameHost& host);

}  // namespace app
