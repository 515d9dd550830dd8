#pragma once
// The runner's battle: the command
//   start-battle [LEVEL]  what the map's challenge button does: selects LEVEL (without it the
//                         selected level stays), and posts "Main_Battle", whose start check keeps
//                         the game on the field (and the old selection) when the level cannot be
//                         fought
// and the dump-state members `timeScale` and `battle` (level, phase, wave, waves, kills, result,
// mode, squad and enemies with hp, x, z, alive).
#include <nlohmann/json.hpp>

namespace app {

class GameHost;
class ScriptRunner;

void AddBattleScriptCommands(ScriptRunner& runner, GameHost& host);
// The state report's battle members.
void ReportBattle(nlohmann::ordered_json& j);

}  // namespace app
