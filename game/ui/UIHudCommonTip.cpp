/*
 * Init stores the lifetime, and Start turns it into a delayed fade and a routine that destroys the
 * node. Init has to run before Start, which reads the time once.
 */
#include "game/ui/UIHudCommonTip.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace game {

void UIHudCommonTip::Init(const std::string& text, float fTime) {
    if (auto* t = GetNode()->GetComponentInChildren<engine::ui::Text>(true)) t->SetText(text);
    fAutoDestroyTime = fTime;
}

void UIHudCommonTip::Start() {
    auto* group = GetNode()->GetComponent<engine::ui::CanvasGroup>();
    if (!group) group = GetNode()->AddComponent<engine::ui::CanvasGroup>();
    // A 3 second tip waits 2 and fades for 1; under one second the delay is held at 0.
    engine::ui::tweens::DOFade(group, 0.0f, 1.0f)
        .SetEase(engine::tween::Ease::Linear)
        .SetDelay(std::max(fAutoDestroyTime - 1.0f, 0.0f));
    StartRoutine(DestroyAfter(fAutoDestroyTime));
}

engine::Routine UIHudCommonTip::DestroyAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    GetNode()->Destroy();
}

}  // namespace game
