#pragma once
// What the UI's per-frame walks (layout, drawing, raycasts) want to know of a component: which of
// the UI roles it plays. A component's type never changes, so the answer is worked out once per
// type with dynamic_cast and looked up by its type_info afterwards; a walk over a few thousand
// components a frame then costs a table look-up each instead of a cast per role it asks about.
#include <cstdint>

namespace engine {
class Component;
}

namespace engine::ui {

class CanvasGroup;
class Graphic;
class IDrawModifier;
class LayoutGroup;

enum ComponentKind : uint32_t {
    kGraphicKind = 1u << 0,
    kCanvasGroupKind = 1u << 1,
    kDrawModifierKind = 1u << 2,
    kRaycastAtRestKind = 1u << 3,
    kRectClipKind = 1u << 4,
    kLayoutGroupKind = 1u << 5,
};

// The ComponentKind bits of `c`'s type.
uint32_t KindsOf(const Component& c);
// Whether `c` plays the role and counts: enabled and not being destroyed.
bool LiveAs(const Component& c, uint32_t kind);

// The component as one of its roles, or null when it does not play it (as dynamic_cast answers).
const Graphic* AsGraphic(const Component& c);
const IDrawModifier* AsDrawModifier(const Component& c);
CanvasGroup* AsCanvasGroup(Component& c);
LayoutGroup* AsLayoutGroup(Component& c);

}  // namespace engine::ui
