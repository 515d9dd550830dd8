#pragma once
// The spotlight mask's touch filter: with a target, the mask lets touches through inside the
// target's whole rectangle (not only the round hole) and swallows them everywhere else; without
// one it swallows every touch.
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {
class Image;
}

namespace game {

class UIEventPenetrate : public engine::Component, public engine::ui::IRaycastFilter {
public:
    engine::Weak<engine::Node> current;  // the node whose rectangle lets touches through

    void SetTargetImage(engine::ui::Image* image);
    bool IsRaycastLocationValid(glm::vec2 screenPoint) const override;
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace game
