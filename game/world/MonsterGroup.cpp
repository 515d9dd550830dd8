/*
 * Reads a level's enemy group from its table text and turns the parsed waves into positions along
 * the route. Parsing is all or nothing: one bad enemy rejects the whole group, so callers never
 * see a partial battle.
 */
#include "game/world/MonsterGroup.h"

#include "game/tables/CellParse.h"

namespace game {

std::optional<MonsterWaves> ParseMonsterGroup(const std::string& text) { return ParseMonsterGroup(text, nullptr); }

// Semicolons part waves, bars part enemies and commas part the three integers:
// "0,1,10|1,-2,12;0,0,8" is a wave of two, then a wave of one. The error pointer may be null.
std::optional<MonsterWaves> ParseMonsterGroup(const std::string& text, std::string* error) {
    const std::string clean = CellParse::RemoveChar(text, '"');
    if (CellParse::Trim(clean).empty()) {
        if (error) *error = "is empty";
        return std::nullopt;
    }
    MonsterWaves waves;
    for (const std::string& wave : CellParse::Split(clean, ';')) {
        std::vector<MonsterSpawn> enemies;
        for (const std::string& enemy : CellParse::Split(wave, '|')) {
            std::vector<std::string> parts = CellParse::Split(enemy, ',');
            // The size is checked before each index, so a short entry fails as unparsed rather
            // than reading past the end.
            auto type = parts.size() == 3 ? CellParse::ParseInt(parts[0]) : std::nullopt;
            auto x = parts.size() == 3 ? CellParse::ParseInt(parts[1]) : std::nullopt;
            auto z = parts.size() == 3 ? CellParse::ParseInt(parts[2]) : std::nullopt;
            if (!type || !x || !z) {
                if (error)
                    *error = "wave " + std::to_string(waves.size() + 1) + ", enemy " +
                             std::to_string(enemies.size() + 1) + ": \"" + enemy + "\" is not type,x,z";
                return std::nullopt;
            }
            enemies.push_back({*type, *x, *z});
        }
        if (enemies.empty()) {
            if (error) *error = "wave " + std::to_string(waves.size() + 1) + " is empty";
            return std::nullopt;
        }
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
        // Each wave's z counts from the last enemy of the wave before: last z values of 12 and 8
        // place those enemies at 12 and 20. Calling back() needs a non-empty wave, which
        // ParseMonsterGroup ensures.
        base += float(wave.back().z);
        placed.push_back(std::move(at));
    }
    return placed;
}

}  // namespace game
