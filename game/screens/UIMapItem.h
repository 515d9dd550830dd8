#pragma once
// One page of the world map: the picture of one area with a point per level under its child
// "LevelItem" (the k-th image there, in hierarchy order, is level area * 100 + k). The map builds
// a page per area row and refreshes it each time it opens: unlocked points show, the point of the
// level to fight blinks.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Node;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

class UIMapItem : public engine::Component {
public:
    static constexpr float kBlinkSeconds = 0.5f;

    // Keeps the area id and collects the points; false (logged) when the page has no "LevelItem".
    bool Init(int nId);
    // Points of unlocked levels shown, the selected one blinking white and gray.
    void UpdataView();

    int GetMapID() const { return nMapId; }
    int PointCount() const { return static_cast<int>(images.size()); }
    // Point `index` (1-based), or null past the last point.
    engine::Node* GetPointTran(int index) const;
    glm::vec3 GetPointPos(int index) const;

    bool WantsFrameCalls() const override { return false; }

private:
    int nMapId = 0;
    std::vector<engine::Weak<engine::ui::Image>> images;  // point k at index k - 1
};

}  // namespace game
