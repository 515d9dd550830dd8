#pragma once
// A handle to an offscreen colour target that a camera draws into and a raw image shows. The
// null renderer hands out handles too, so preview code runs the same headless.
#include <cstdint>
#include <vector>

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
    // Empties the handle; renderers free the GPU texture at their next frame.
    static void Release(RenderTexture& texture);
    // Ids released since the last call (each renderer's frame start takes them).
    static std::vector<uint32_t> TakeReleased();
};

}  // namespace engine
