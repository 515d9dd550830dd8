#pragma once
// A level's enemy group text read into waves: double quotes dropped, waves split at ";",
// enemies at "|", each enemy "type,x,z". The fight state places its enemies from it; the
// content check and the tests read it too, so a bad row is named before anyone fights it.
#include <string>
#include <vector>

namespace game {

struct MonsterSpawn {
    int nType = 1;  // scale type of the enemy (size and strength)
    int nX = 0;
    int nZ = 0;  // measured from the far end of the previous wave
};

using MonsterWaves = std::vector<std::vector<MonsterSpawn>>;

// The waves of `text`, or none with `error` saying which piece is wrong (wave and enemy from 1).
bool ParseMonsterGroup(const std::string& text, MonsterWaves& waves, std::string* error);

}  // namespace game
