#pragma once
// Named layers (0..31). Cameras render a mask of layers; physics queries test one. The game names
// its own: "UIModel" for preview models, "Partner" and "Enemy" for the two sides of a battle.
#include <cstdint>
#include <string>

namespace engine {

class Layers {
public:
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    static constexpr int UIModel = 8;
    static constexpr int Partner = 9;
    static constexpr int Enemy = 10;
    static constexpr int Ground = 11;

    // The layer of a name, or -1 for an unknown name.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    static uint32_t Mask(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }
    static constexpr uint32_t Everything = 0xffffffffu;
};

}  // namespace engine
