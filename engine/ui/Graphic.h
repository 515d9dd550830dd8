#pragma once
// The base of everything a UI node draws (Image, RawImage, Text): a colour, whether touches can
// hit it (raycastTarget), and how it adds itself to the draw list. The draw walk hands each
// graphic a DrawContext: its node's geometry, the alpha of the canvas groups above it and the
// clip rectangle of the scroll views around it.
#include <glm/vec4.hpp>

#include "engine/render/UIDrawList.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectGeometry.h"

namespace engine::ui {

struct DrawContext {
    RectGeometry geometry;
    float alpha = 1.0f;             // product of the canvas groups above
    UIRect clip{0, 0, 1e9f, 1e9f};  // draw-list units
};

class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    void ReadProperties(const nlohmann::json& p) override;
    bool WantsFrameCalls() const override { return false; }

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    // Adds the graphic's commands; called in draw order while its node is active.
    virtual void Emit(UIDrawList& list, const DrawContext& ctx) const = 0;
};

// A component that scales its node's drawing about the pivot without touching the node (the
// press feedback of buttons), so it never fights a tween on the node's own scale.
class IDrawModifier {
public:
    virtual ~IDrawModifier() = default;
    virtual float DrawScale() const = 0;
};

// A component whose node takes the pointer at its resting scale of 1, whatever a tween does to
// its scale: a dialog popping in from a fifth of its size covers its whole area for input from
// the frame it opens, so a tap meant for it never reaches the screen behind.
class IRaycastAtRestScale {
public:
    virtual ~IRaycastAtRestScale() = default;
};

// Marks a node whose rectangle clips everything drawn below it (scroll-view viewports).
class RectClip : public Component {
public:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace engine::ui
