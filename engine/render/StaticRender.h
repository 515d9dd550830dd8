#pragma once
// Marks a subtree that never moves or changes while it is shown (the field's ground, trees and
// decoration): the screen camera draws such parts once into a picture of the background, with
// its depth, and while the camera stands still each frame starts from that picture instead of
// drawing them again. A camera that moves frame after frame draws them as usual. Pure data.
//   { "type": "StaticRender" }
#include "engine/scene/Component.h"

namespace engine {

class StaticRender : public Component {
public:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace engine
