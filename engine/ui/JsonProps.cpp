/*
 * Reads typed values out of a JSON object by key. The readers share one contract: an absent key
 * returns false and leaves `out` alone, so callers keep their defaults; a good value is stored and
 * returns true; a value of the wrong kind goes to Bad, which throws before `out` is written.
 * Choice in the header builds on String, and Alignment on Choice.
 */
#include "engine/ui/JsonProps.h"

#include <cctype>
#include <cstdlib>

namespace engine::ui::props {

void Bad(const json& p, const std::string& what) { throw json::other_error::create(501, what, &p); }

// A single number fills both components, so 5 gives (5, 5); otherwise exactly two numbers are
// required.
bool Vec2(const json& p, const char* key, glm::vec2& out) {
    auto it = p.find(key);
    if (it == p.end()) return false;
    if (it->is_number()) {
        out = glm::vec2(it->get<float>());
        return true;
    }
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        Bad(p, std::string("\"") + key + "\" is not two numbers");
    out = glm::vec2((*it)[0].get<float>(), (*it)[1].get<float>());
    return true;
}

bool ParseColor(const std::string& text, glm::vec4& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // Checked up front because strtol would stop quietly at the first bad digit. The cast keeps
    // isxdigit defined for negative chars.
    for (size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    // Two hex digits become 0..1: "#ff8000" gives 1, 128/255 (about 0.5) and 0, with alpha 1 since
    // there is no fourth pair.
    auto byte = [&](size_t at) {
        return static_cast<float>(std::strtol(text.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
    };
    out = glm::vec4(byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : 1.0f);
    return true;
}

bool Color(const json& p, const char* key, glm::vec4& out) {
    auto it = p.find(key);
    if (it == p.end()) return false;
    if (it->is_string()) {
        if (!ParseColor(it->get<std::string>(), out))
            Bad(p, std::string("\"") + key + "\" is not a colour \"#rrggbb\" or \"#rrggbbaa\"");
        return true;
    }
    if (it->is_array() && (it->size() == 3 || it->size() == 4)) {
        // Filled in a local so that a bad entry throws with `out` still whole. Three entries leave
        // alpha at 1, and values are taken as they are, without clamping to 0..1.
        glm::vec4 c(1.0f);
        for (size_t i = 0; i < it->size(); ++i) {
            if (!(*it)[i].is_number()) Bad(p, std::string("\"") + key + "\" holds a value that is not a number");
            c[static_cast<int>(i)] = (*it)[i].get<float>();
        }
        out = c;
        return true;
    }
    // Bad never returns, so no return value is needed here.
    Bad(p, std::string("\"") + key + "\" is not a colour");
}

bool Float(const json& p, const char* key, float& out) {
    auto it = p.find(key);
    if (it == p.end()) return false;
    if (!it->is_number()) Bad(p, std::string("\"") + key + "\" is not a number");
    out = it->get<float>();
    return true;
}

bool Int(const json& p, const char* key, int& out) {
    auto it = p.find(key);
    if (it == p.end()) return false;
    // Stricter than Float, which also takes whole numbers: 3.0 is refused here because JSON holds
    // it as a floating-point value.
    if (!it->is_number_integer()) Bad(p, std::string("\"") + key + "\" is not a whole number");
    out = it->get<int>();
    return true;
}

bool Bool(const json& p, const char* key, bool& out) {
    auto it = p.find(key);
    if (it == p.end()) return false;
    if (!it->is_boolean()) Bad(p, std::string("\"") + key + "\" is not true or false");
    out = it->get<bool>();
    return true;
}

bool String(const json& p, const char* key, std::string& out) {
    auto it = p.find(key);
    if (it == p.end()) return false;
    if (!it->is_string()) Bad(p, std::string("\"") + key + "\" is not a text");
    out = it->get<std::string>();
    return true;
}

bool Alignment(const json& p, const char* key, TextAlign& out) {
    return Choice(p, key, out,
                  {{"UpperLeft", TextAlign::UpperLeft},
                   {"UpperCenter", TextAlign::UpperCenter},
                   {"UpperRight", TextAlign::UpperRight},
                   {"MiddleLeft", TextAlign::MiddleLeft},
                   {"MiddleCenter", TextAlign::MiddleCenter},
                   {"MiddleRight", TextAlign::MiddleRight},
                   {"LowerLeft", TextAlign::LowerLeft},
                   {"LowerCenter", TextAlign::LowerCenter},
                   {"LowerRight", TextAlign::LowerRight}});
}

}  // namespace engine::ui::props
