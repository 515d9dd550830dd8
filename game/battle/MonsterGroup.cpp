/*
 * Reads a level's enemy group text into waves, then gives each enemy a world position. Parsing is
 * all or nothing: one bad number or a piece without exactly three fields rejects the whole text.
 * It also refuses a wave with no enemies, and the placing step relies on that.
 */
#include "game/battle/MonsterGroup.h"

#include "game/tables/CellParse.h"

namespace game {

std::optional<MonsterWaves> ParseMonsterGroup(const std::string& text) {
    const std::string clean = CellParse::RemoveChar(text, '"');
    if (CellParse::Trim(clean).empty()) return std::nullopt;
    MonsterWaves waves;
    for (const std::string& wave : CellParse::Split(clean, ';')) {
        std::vector<MonsterSpawn> enemies;
        for (const std::string& enemy : CellParse::Split(wave, '|')) {
            std::vector<std::string> parts = CellParse::Split(enemy, ',');
            if (parts.size() != 3) return std::nullopt;
            auto type = CellParse::ParseInt(parts[0]);
            auto x = CellParse::ParseInt(parts[1]);
            auto z = CellParse::ParseInt(parts[2]);
            if (!type || !x || !z) return std::nullopt;
            enemies.push_back({*type, *x, *z});
        }
        if (enemies.empty()) return std::nullopt;
        waves.push_back(std::move(enemies));
    }
    return waves;
}

std::vector<std::vector<glm::vec3>> PlaceMonsterWaves(const MonsterWaves& waves) {
    std::vector<std::vector<glm::vec3>> placed;
    float base = 0.0f;
    for (const auto& wave : waves) {
        std::vector<glm::vec3> at;
        for (const MonsterSpawn& e : wave) at.emplace_back(float(e.x), 0.0f, float(e.z) + base);
        // The last enemy listed in a wave sets the origin of the next, not the farthest one. If
        // wave one ends with z 14, a z of 5 in wave two is placed at 19. The wave must not be
        // empty, or back() is undefined.
        base += float(wave.back().z);
        placed.push_back(std::move(at));
    }
    return placed;
}

}  // namespace game
