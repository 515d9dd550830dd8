/*
 * Turns pixel, world and node positions into canvas coordinates for placing UI. The screen size is
 * read at each conversion that needs it, so a result holds only until the screen is resized.
 */
#include "game/ui/UIScreenPoint.h"

#include "engine/core/ReferenceScreen.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIManager.h"

namespace game {

// On a 1080 x 1920 screen the top right corner is (540, 960) from the centre. That gives x = 540 *
// 750 / 1080 = 375 and y = (750 / 0.5625) * 960 / 1920, about 666.7.
glm::vec2 UIScreenPoint::RealScreenPoint(glm::vec2 p) {
    const int w = engine::Screen::Width(), h = engine::Screen::Height();
    glm::vec2 centred(p.x - static_cast<float>(w / 2), p.y - static_cast<float>(h / 2));
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    const float reference = static_cast<float>(engine::kReferenceWidth);
    return {centred.x * reference / static_cast<float>(w), (reference / aspect) * centred.y / static_cast<float>(h)};
}

glm::vec3 UIScreenPoint::RealScreenPoint(glm::vec3 p) {
    const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    return {p.x, p.y * 0.5622189f / aspect, p.z};
}

glm::vec2 UIScreenPoint::WorldToCanvasPos(const engine::ui::Canvas* canvas, glm::vec3 world) {
    engine::ui::CanvasFrame frame = canvas ? canvas->Frame() : engine::ui::Canvas::ScreenFrame(engine::ReferenceSize());
    return frame.FromScreen({world.x, world.y});
}

glm::vec3 UIScreenPoint::PosToCanvasPoint(const engine::Node* node) {
    if (!node) return glm::vec3(0.0f);
    if (node->GetComponent<engine::ui::RectTransform>()) {
        engine::ui::RectGeometry g = engine::ui::GeometryOf(*node);
        glm::vec2 c = g.ToCanvas(glm::vec2(0.0f));
        return {c.x, c.y, 0.0f};
    }
    const engine::ui::Canvas* canvas = nullptr;
    // Asks only for an existing manager, so a mere query doesn't build the UI root. Without one,
    // WorldToCanvasPos uses a frame of the reference size.
    if (UIManager* m = UIManager::InstanceIfExists()) canvas = m->GetNode()->GetComponent<engine::ui::Canvas>();
    glm::vec2 c = WorldToCanvasPos(canvas, node->Position());
    return {c.x, c.y, 0.0f};
}

}  // namespace game
