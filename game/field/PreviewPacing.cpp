/*
 * Ties a preview's camera and animator to whether its texture is on screen: Watch registers a
 * callback, Apply switches both on a change, and OnDestroy ends the registration.
 */
#include "game/field/PreviewPacing.h"

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace game {

void PreviewPacing::Watch(const engine::RenderTexture& texture, engine::Camera* camera, engine::Node* model) {
    if (watch_) engine::RenderTextures::Unwatch(watch_);
    camera_ = camera;
    engine::Animator* animator = model ? model->GetComponentInChildren<engine::Animator>(true) : nullptr;
    animator_ = animator;
    if (animator) animator->poseInterval = 1.0f / kPosesPerSecond;
    engine::Weak<PreviewPacing> self(this);
    // The callback holds a weak reference, so a call after this component is gone does nothing.
    watch_ = engine::RenderTextures::Watch(texture.id, [self](bool shown) {
        if (PreviewPacing* pacing = self.Get()) pacing->Apply(shown);
    });
    awake_ = !engine::RenderTextures::Shown(texture.id);  // so that Apply acts either way
    Apply(!awake_);
}

void PreviewPacing::Apply(bool shown) {
    if (shown == awake_) return;
    awake_ = shown;
    if (engine::Camera* camera = camera_.Get()) camera->SetEnabled(shown);
    if (engine::Animator* animator = animator_.Get()) {
        animator->SetEnabled(shown);
        // The animator stood still while hidden; without this sample the first picture would show
        // the old pose.
        if (shown) animator->SamplePose();
    }
}

void PreviewPacing::OnDestroy() {
    if (watch_) engine::RenderTextures::Unwatch(watch_);
    watch_ = 0;
}

}  // namespace game
