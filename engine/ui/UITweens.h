#pragma once
// Tween shortcuts for UI components: anchored-position moves, fades of canvas groups, images and
// texts, colours, and scroll positions. Each has the component as its target: Kill(component)
// stops it, and so does destroying the component or its node.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/Tween.h"

namespace engine::ui {

class CanvasGroup;
class Graphic;
class RectTransform;
class ScrollRect;

namespace tweens {

tween::Tween DOAnchorPos(RectTransform* rect, glm::vec2 to, float duration);
tween::Tween DOAnchorPosX(RectTransform* rect, float to, float duration);
tween::Tween DOAnchorPosY(RectTransform* rect, float to, float duration);

tween::Tween DOFade(CanvasGroup* group, float to, float duration);
// The alpha of an image's or a text's colour.
tween::Tween DOFade(Graphic* graphic, float to, float duration);
tween::Tween DOColor(Graphic* graphic, glm::vec4 to, float duration);

tween::Tween DOHorizontalNormalizedPos(ScrollRect* scroll, float to, float duration);
tween::Tween DOVerticalNormalizedPos(ScrollRect* scroll, float to, float duration);

}  // namespace tweens
}  // namespace engine::ui
