#pragma once
// What the player sees of a tutorial step: the spotlight mask (from the UIPrefab row
// "GuideMask", made on first use under the UI root and kept), its arrow on the target's centre
// and the optional tip bubble. GuideMgr drives it; it knows nothing of the flow.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/scene/Node.h"

namespace engine::ui {
class Image;
}

namespace game {

class CircleMask;

class GuideMaskView {
public:
    // Frames `target` with the hole and puts the arrow on its centre. False (nothing shown) when
    // the mask cannot be made.
    bool Show(engine::Node* target);
    // Only the arrow on `target`: no dimming, and every touch reaches what it lands on. For a
    // way out the player may take or leave (a dialog's close while a step waits for it to go).
    bool Point(engine::Node* target);
    // The tip bubble: text, kind (0, 1: tip_1; 2: tip_3 mirrored; 3+: tip_3) and position in the
    // 750 x 1334 design space.
    void ShowTip(const std::string& text, int tipDir, glm::vec3 tipPos);
    // Keeps the hole and the arrow on the target while it moves; every frame of a shown step.
    void Follow();
    void Hide();
    bool IsShown() const;

    // A bubble of `size` centred at `centre` moved just far enough to lie `margin` inside an
    // area of `area` centred on the origin (an area too small keeps it centred there).
    static glm::vec2 KeepInside(glm::vec2 centre, glm::vec2 size, glm::vec2 area, float margin);

    engine::Node* Mask() const { return ObjGuideMask.Get(); }
    engine::Node* Arrow() const { return ObjGuideArrow.Get(); }
    engine::Node* Tip() const { return ObjGuideTip.Get(); }

private:
    bool EnsureMask();

    engine::Weak<engine::Node> ObjGuideMask;
    engine::Weak<engine::Node> ObjGuideArrow;  // the mask's child "Img_Arrow"
    engine::Weak<engine::Node> ObjGuideTip;    // the mask's child "Tip"
    engine::Weak<engine::Node> target_;        // the control framed
    glm::vec2 lastCentre_{-1e9f};              // its screen centre when last placed
};

}  // namespace game
