#include "game/battle/MonsterGroup.h"

#include <charconv>

namespace game {
namespace {

std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(at, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

}  // namespace

bool ParseMonsterGroup(const std::string& raw, MonsterWaves& waves, std::string* error) {
    std::string text;
    for (char c : raw)
        if (c != '"') text.push_back(c);
    MonsterWaves read;
    const std::vector<std::string> waveTexts = Split(text, ';');
    for (size_t w = 0; w < waveTexts.size(); ++w) {
        std::vector<MonsterSpawn>& wave = read.emplace_back();
        const std::vector<std::string> enemies = Split(waveTexts[w], '|');
        for (size_t e = 0; e < enemies.size(); ++e) {
            const std::vector<std::string> fields = Split(enemies[e], ',');
            MonsterSpawn spawn;
            if (fields.size() != 3 || !ParseInt(fields[0], spawn.nType) || !ParseInt(fields[1], spawn.nX) ||
                !ParseInt(fields[2], spawn.nZ)) {
                if (error)
                    *error = "wave " + std::to_string(w + 1) + ", enemy " + std::to_string(e + 1) + ": \"" +
                             enemies[e] + "\" is not type,x,z";
                return false;
            }
            wave.push_back(spawn);
        }
    }
    waves = std::move(read);
    return true;
}

}  // namespace game
