#pragma once
// A camera on a node: perspective projection looking along the node's +z, a clear colour, the
// layers it draws and where it draws (the screen, or a render texture for preview models).
// Projections work without a renderer, so game logic can place UI over world objects headless.
//   { "type": "Camera", "fov": 40, "near": 0.3, "far": 500, "clear": "#87c8ff",
//     "mask": ["Default", "Partner"] | "everything" | "nothing", "depth": 0, "clearDepthOnly": false }
// The camera looks along its node's +z with +y up and +x to the right of the picture.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ray.h"

namespace engine {

class Camera : public Component {
public:
    float fieldOfView = 40.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 500.0f;
    glm::vec4 clearColor{0.53f, 0.78f, 1.0f, 1.0f};
    bool clearDepthOnly = false;  // draw over what an earlier camera drew
    uint32_t cullingMask = Layers::Everything;
    int depth = 0;                // cameras draw in increasing depth
    RenderTexture targetTexture;  // empty: the screen
    // When set, the camera draws only this subtree (marked as a RenderGroup, which all other
    // cameras leave out) instead of the whole scene.
    Weak<Node> renderRoot;

    // Makes `root` this camera's own subtree (null: the whole scene again).
    void SetRenderRoot(Node* root);

    void ReadProperties(const nlohmann::json& p) override;
    bool WantsFrameCalls() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    // Pixel size of the target: the render texture's, or the screen's.
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    // Screen pixels with (0,0) at the bottom left and z = distance in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // (0,0) bottom left to (1,1) top right, z as above.
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    // The camera with the lowest depth that draws to the screen, if any (in Scene::Current()).
    static Camera* Main();
    // Every enabled camera of a scene, in the order they draw: render-texture targets first, then
    // increasing depth (ties keep the order they were enabled in).
    static std::vector<Camera*> InDrawOrder(const Scene& scene);
};

}  // namespace engine
