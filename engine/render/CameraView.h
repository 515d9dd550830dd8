#pragma once
// A camera's parameters copied out of the scene: what the GL draw needs of a camera, with no
// pointer back into the nodes, so a frame can be drawn on another thread while the game moves on.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/RenderTexture.h"

namespace engine {

class Camera;

struct CameraView {
    glm::mat4 view{1.0f};
    glm::vec3 eye{0.0f};  // its node's world position
    float fieldOfView = 40.0f;
    float nearClip = 0.3f;
    float farClip = 500.0f;
    glm::vec4 clearColor{0.0f};
    bool clearDepthOnly = false;
    uint32_t cullingMask = 0;
    RenderTexture targetTexture;

    glm::mat4 ViewMatrix() const { return view; }
    static CameraView Of(const Camera& camera);
};

}  // namespace engine
