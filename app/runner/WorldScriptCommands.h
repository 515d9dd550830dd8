#pragma once
// Script commands and dump-state members for the 3D world the player touches: taps on scene
// objects, the mouse wheel, and the state of the airship, the weapons and the field camera.
//   tap-world NODE   a tap at the screen projection of the node's centre, through the real input
//   wheel N          N notches of the mouse wheel (negative: towards the player)
// dump-state: "airship" {state, left, counted}, "weapon" {selected, owned}, "camera" {position,
// mode, control, drag, distance}.
#include <nlohmann/json.hpp>

namespace app {

class ScriptRunner;
class GameHost;

void AddWorldScriptCommands(ScriptRunner& runner, GameHost& host);
void ReportWorld(nlohmann::ordered_json& j);

}  // namespace app
