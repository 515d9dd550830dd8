#pragma once
// Readers for the template properties of UI components: 2-vectors, colours ("#rrggbb",
// "#rrggbbaa" or [r, g, b, a] in 0..1), numbers, flags and named choices. A malformed value
// throws a JSON error that the template loader reports with the file and the node path.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/render/UIDrawList.h"

namespace engine::ui::props {

using nlohmann::json;

[[noreturn]] void Bad(const json& p, const std::string& what);

bool Vec2(const json& p, const char* key, glm::vec2& out);
bool Color(const json& p, const char* key, glm::vec4& out);
// Parses a colour text; false when it is not one.
bool ParseColor(const std::string& text, glm::vec4& out);
bool Float(const json& p, const char* key, float& out);
bool Int(const json& p, const char* key, int& out);
bool Bool(const json& p, const char* key, bool& out);
bool String(const json& p, const char* key, std::string& out);

// A named choice, case-insensitive: { {"horizontal", Axis::H}, ... }.
template <class E>
bool Choice(const json& p, const char* key, E& out, std::initializer_list<std::pair<const char*, E>> names) {
    std::string text;
    if (!String(p, key, text)) return false;
    std::string lower;
    for (char c : text) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const auto& [name, value] : names) {
        std::string n;
        for (const char* q = name; *q; ++q) n += static_cast<char>(*q >= 'A' && *q <= 'Z' ? *q - 'A' + 'a' : *q);
        if (n == lower) {
            out = value;
            return true;
        }
    }
    Bad(p, std::string("\"") + key + "\" has the unknown value \"" + text + "\"");
}

// A text alignment by name ("UpperLeft" ... "LowerRight").
bool Alignment(const json& p, const char* key, TextAlign& out);

}  // namespace engine::ui::props
