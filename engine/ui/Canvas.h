#pragma once
// The root of a UI tree. It lays its children out on a canvas scaled from the 750 x 1334
// reference to the screen: with "expand" (the default) the reference always fits, so a taller
// phone gets a taller canvas (750 wide) and a wider one a wider canvas (1334 high). Root canvases
// draw in increasing sort order (equal orders in the order they were enabled); a canvas below
// another canvas is an ordinary part of that one's tree.
//   { "type": "Canvas", "sortOrder": 0, "referenceResolution": [750, 1334],
//     "scaleMode": "expand" | "matchWidth" | "matchHeight" | "constantPixelSize" }
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/ReferenceScreen.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectGeometry.h"

namespace engine::ui {

class Canvas : public Component {
public:
    enum class ScaleMode { Expand, MatchWidth, MatchHeight, ConstantPixelSize };

    int sortOrder = 0;
    glm::vec2 referenceResolution = ReferenceSize();
    ScaleMode scaleMode = ScaleMode::Expand;

    void ReadProperties(const nlohmann::json& p) override;
    bool WantsFrameCalls() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // Canvas size in canvas units.
    glm::vec2 Size() const;
    CanvasFrame Frame() const { return {Size(), ScaleFactor()}; }
    // Screen pixels (bottom-left origin) <-> canvas space (centre origin, y up).
    glm::vec2 ScreenToCanvas(glm::vec2 screenPoint) const { return Frame().FromScreen(screenPoint); }
    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const { return Frame().ToScreen(canvasPoint); }
    // No canvas above it.
    bool IsRootCanvas() const;

    // The frame a canvas of this reference gets on the current screen with "expand".
    static CanvasFrame ScreenFrame(glm::vec2 reference);
    // The enabled root canvases of `scene`, in draw order.
    static std::vector<Canvas*> RootCanvases(const Scene& scene);
};

}  // namespace engine::ui
