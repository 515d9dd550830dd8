/*
 * Translates between layer names and numbers by searching one small table in both directions.
 */
#include "engine/scene/Layers.h"

#include <array>
#include <utility>

namespace engine {
namespace {
constexpr std::array<std::pair<const char*, int>, 8> kNames{{
    {"Default", Layers::Default},
    {"TransparentFX", 1},
    {"Ignore Raycast", 2},
    {"UI", Layers::UI},
    {"UIModel", Layers::UIModel},
    {"Partner", Layers::Partner},
    {"Enemy", Layers::Enemy},
    {"Ground", Layers::Ground},
}};
}  // namespace

int Layers::NameToLayer(const std::string& name) {
    for (auto& [n, layer] : kNames)
        if (name == n) return layer;
    return -1;
}

// A layer without a name comes back as its number: 7 gives "7", a text that NameToLayer answers
// with -1.
std::string Layers::LayerToName(int layer) {
    for (auto& [n, l] : kNames)
        if (l == layer) return n;
    return std::to_string(layer);
}

}  // namespace engine
