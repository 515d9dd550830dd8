#pragma once
// The tutorial's spotlight: on Init the round hole of the mask's SpotlightImage starts at least
// as large as the screen and shrinks smoothly (game time) onto the target control until its
// radius is half the target's diagonal. The pass-through filter on the same node gets the target.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace engine::ui {
class Image;
class SpotlightImage;
}  // namespace engine::ui

namespace game {

class UIEventPenetrate;

class CircleMask : public engine::Component {
public:
    engine::Weak<engine::ui::Image> target;
    float radius = 0.0f;         // final hole radius, canvas units
    float currentRadius = 0.0f;  // radius shown now
    float shrinkTime = 0.3f;
    float shrinkVelocity = 0.0f;
    bool bIsAni = false;

    // Frames `targetImage` (null: a full mask that swallows every touch).
    void Init(engine::ui::Image* targetImage);
    void Update() override;

private:
    engine::ui::SpotlightImage* Spotlight() const;
};

}  // namespace game
