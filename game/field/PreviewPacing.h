#pragma once
// What a preview model costs: nothing while no screen shows its picture, and a modest animation
// rate while one does. While its render texture is not on screen the preview's camera and its
// model's animator are switched off (no frame calls, nothing drawn); when the UI shows the
// texture again both wake, with the pose brought up to date for that very frame. Headless runs
// show no preview unless a screenshot is taken, so their previews cost no frame time at all. In
// battery mode a shown preview holds its pose while the field is calm (Animator's held paced
// poses), so its picture is not drawn again until something happens. The
// roster puts one on the camera node of every preview it makes.
#include <cstdint>

#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
class Camera;
class Node;
}  // namespace engine

namespace game {

class PreviewPacing : public engine::Component {
public:
    // Poses per second of a preview's own animation; a turn by the finger redraws at once.
    static constexpr float kPosesPerSecond = 15.0f;

    // The preview's picture, the camera that draws it and the model (its animator, if any).
    void Watch(const engine::RenderTexture& texture, engine::Camera* camera, engine::Node* model);
    bool IsAwake() const { return awake_; }

    bool WantsFrameCalls() const override { return false; }

protected:
    void OnDestroy() override;

private:
    void Apply(bool shown);

    engine::Weak<engine::Camera> camera_;
    engine::Weak<engine::Animator> animator_;
    uint64_t watch_ = 0;  // the texture watch, 0 when none
    bool awake_ = false;
};

}  // namespace game
