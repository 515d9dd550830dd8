#pragma once
// A handle to an offscreen colour target that a camera draws into and a raw image shows. The
// null renderer hands out handles too, so preview code runs the same headless.
#include <cstdint>

namespace engine {

struct RenderTexture {
    uint32_t id = 0;  // 0: none
    int width = 0;
    int height = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const RenderTexture&, const RenderTexture&) = default;
};

class RenderTextures {
public:
    // A new handle; the renderer creates the GPU texture on first use.
    static RenderTexture Create(int width, int height);
    static void Release(RenderTexture& texture);
};

}  // namespace engine
