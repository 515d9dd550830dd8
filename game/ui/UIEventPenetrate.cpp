/*
 * The mask answers true where it takes the touch itself, so the target's rectangle gives false and
 * touches there reach what lies below.
 */
#include "game/ui/UIEventPenetrate.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectGeometry.h"

namespace game {

void UIEventPenetrate::SetTargetImage(engine::ui::Image* image) { current = image ? image->GetNode() : nullptr; }

bool UIEventPenetrate::IsRaycastLocationValid(glm::vec2 screenPoint) const {
    engine::Node* target = current.Get();
    if (!target) return true;
    engine::ui::RectGeometry g = engine::ui::GeometryOf(*target);
    return !g.ContainsCanvasPoint(g.frame.FromScreen(screenPoint));
}

}  // namespace game
