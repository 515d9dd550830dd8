#pragma once
// A level's enemy group text read into waves of enemies: waves split at ";", enemies at "|", each
// "type,x,z"; double quotes are dropped. The placement rule lives here too, so the fight state
// and the content check put enemies in the same places.
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct MonsterSpawn {
    int type = 1;  // scale type: size and attribute factors
    int x = 0;
    int z = 0;  // from the far end of the previous wave
};

using MonsterWaves = std::vector<std::vector<MonsterSpawn>>;

// The waves, or none when a piece is empty or not three whole numbers.
std::optional<MonsterWaves> ParseMonsterGroup(const std::string& text);
// The same, with `error` saying which piece is wrong (wave and enemy counted from 1).
std::optional<MonsterWaves> ParseMonsterGroup(const std::string& text, std::string* error);
// World positions of every enemy, wave by wave: each wave's z counts from the previous wave's
// last enemy.
std::vector<std::vector<glm::vec3>> PlaceMonsterWaves(const MonsterWaves& waves);

}  // namespace game
