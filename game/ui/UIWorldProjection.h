#pragma once
// How the HUD sees the 3D world: the main camera's world-to-screen and world-to-viewport
// projections. The host connects it to its camera at start-up; until then every point reads as
// behind the camera, so bars hide and floating texts appear at the screen's bottom-left.
#include <functional>
#include <glm/vec3.hpp>

namespace game {

class UIWorldProjection {
public:
    // Both give z = distance in front of the camera (negative behind it).
    struct Projector {
        std::function<glm::vec3(const glm::vec3&)> worldToScreen;    // pixels, (0,0) bottom left
        std::function<glm::vec3(const glm::vec3&)> worldToViewport;  // (0,0) bottom left, (1,1) top right
    };

    static void Set(Projector projector);
    static void Reset();
    static bool Available();
    static glm::vec3 WorldToScreenPoint(const glm::vec3& world);
    static glm::vec3 WorldToViewportPoint(const glm::vec3& world);
};

}  // namespace game
