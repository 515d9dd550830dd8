#pragma once
// Where the player's ears are: sources with a spatial blend fade with their distance from the
// node carrying this (usually the main camera). Without one, every source plays flat.
//   { "type": "AudioListener" }
#include "engine/scene/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    bool WantsFrameCalls() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    // The most recently enabled listener still active, if any.
    static AudioListener* Current();
};

}  // namespace engine
