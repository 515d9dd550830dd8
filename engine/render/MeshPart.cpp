/*
 * Maps primitive names to their enum values, parses colours and fills a mesh part from JSON.
 * ReadProperties builds on the two parsers and turns their false into an exception that quotes the
 * offending value.
 */
#include "engine/render/MeshPart.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr std::array<std::pair<const char*, Primitive>, 7> kPrimitives{{
    {"box", Primitive::Box},
    {"sphere", Primitive::Sphere},
    {"capsule", Primitive::Capsule},
    {"cylinder", Primitive::Cylinder},
    {"cone", Primitive::Cone},
    {"plane", Primitive::Plane},
    {"quad", Primitive::Quad},
}};

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// Matching is exact, including case, and `out` is untouched when no name fits.
bool PrimitiveFromName(const std::string& name, Primitive& out) {
    for (auto& [n, p] : kPrimitives) {
        if (name == n) {
            out = p;
            return true;
        }
    }
    return false;
}

const char* PrimitiveName(Primitive primitive) {
    for (auto& [n, p] : kPrimitives)
        if (p == primitive) return n;
    return "?";
}

// Accepts "#rrggbb", "#rrggbbaa" or an array of 3 or 4 numbers. `out` is assigned only once the
// whole value has parsed, and alpha defaults to 1.
bool ParseColor(const nlohmann::json& v, glm::vec4& out) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
        float c[4] = {1, 1, 1, 1};
        // Length 7 gives three passes and length 9 four, each reading two digits: in "#ff8000" the
        // second pair is 8 * 16 + 0 = 128, so green is about 0.502.
        for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
            int hi = Hex(s[1 + i * 2]), lo = Hex(s[2 + i * 2]);
            if (hi < 0 || lo < 0) return false;
            c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        glm::vec4 c{1.0f};
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) return false;
            // Array numbers are taken as they are, neither divided by 255 nor clamped.
            c[static_cast<int>(i)] = v[i].get<float>();
        }
        out = c;
        return true;
    }
    return false;
}

// Absent keys keep their current values. Properties are assigned one by one, so those read before
// a throw stay changed.
void MeshPart::ReadProperties(const nlohmann::json& p) {
    if (auto it = p.find("mesh"); it != p.end()) {
        // The string test comes first because get would otherwise throw its own type error without
        // naming the mesh.
        if (!it->is_string() || !PrimitiveFromName(it->get<std::string>(), mesh))
            throw nlohmann::json::other_error::create(501, "unknown mesh " + it->dump(), nullptr);
    }
    if (auto it = p.find("color"); it != p.end() && !ParseColor(*it, color))
        throw nlohmann::json::other_error::create(501, "bad color " + it->dump(), nullptr);
    lit = p.value("lit", lit);
    castsShadow = p.value("shadow", castsShadow);
    flash = p.value("flash", flash);
    flashPeriod = p.value("flashPeriod", flashPeriod);
    if (auto it = p.find("flashColorA"); it != p.end() && !ParseColor(*it, flashColorA))
        throw nlohmann::json::other_error::create(501, "bad flashColorA " + it->dump(), nullptr);
    if (auto it = p.find("flashColorB"); it != p.end() && !ParseColor(*it, flashColorB))
        throw nlohmann::json::other_error::create(501, "bad flashColorB " + it->dump(), nullptr);
}

}  // namespace engine
