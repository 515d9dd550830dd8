/*
 * Reads the shared graphic properties from JSON, "alpha" after "color" so that it overrides the
 * colour's own.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/JsonProps.h"

namespace engine::ui {

void Graphic::ReadProperties(const nlohmann::json& p) {
    props::Color(p, "color", color);
    props::Float(p, "alpha", color.a);
    props::Bool(p, "raycastTarget", raycastTarget);
}

}  // namespace engine::ui
