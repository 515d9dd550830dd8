#pragma once
// The framebuffer objects behind render textures (colour texture plus depth and stencil), made on
// first use of a handle and freed when the handle is released; also the offscreen renderer's own
// screen. Owned by the GL renderer.
#include <GLES3/gl3.h>

#include <cstdint>
#include <unordered_map>

#include "engine/render/RenderTexture.h"

namespace engine {

struct GLTarget {
    GLuint framebuffer = 0;
    GLuint color = 0;         // RGBA8 texture
    GLuint depthStencil = 0;  // renderbuffer
    int width = 0, height = 0;
    uint64_t picture = 0;  // signature of what was last drawn into it; 0: nothing yet
};

class GLTargets {
public:
    GLTargets() = default;
    ~GLTargets();
    GLTargets(const GLTargets&) = delete;
    GLTargets& operator=(const GLTargets&) = delete;

    // The target of a render texture, made (cleared to transparent) on first use.
    GLTarget& Get(const RenderTexture& texture);
    // The colour texture of a handle already drawn into, or 0.
    GLuint ColorTexture(uint32_t id) const;
    // The signature of the picture a handle holds (0: nothing drawn yet).
    uint64_t Picture(uint32_t id) const;
    void Release(uint32_t id);

    static bool Make(GLTarget& target, int width, int height);
    static void Free(GLTarget& target);

private:
    std::unordered_map<uint32_t, GLTarget> targets_;
};

}  // namespace engine
