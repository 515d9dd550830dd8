#pragma once
// Script commands that read a screen's words:
//   dump-texts               one line "texts: " + a JSON object: every active label's node path
//                            (from the scene root, "Canvas/PopUp/Main_Setting/Btn_Mute/Text_Mute")
//                            and its text; a second label of the same path gets "#2", "#3", ...
//   expect-no-chinese-text   no active label holds a Chinese character (an English screen)
namespace app {

class GameHost;
class ScriptRunner;

void AddTextScriptCommands(ScriptRunner& runner, GameHost& host);

}  // namespace app
