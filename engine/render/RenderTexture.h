#pragma once
// A handle to an offscreen colour target that a camera draws into and a raw image shows. The
// null renderer hands out handles too, so preview code runs the same headless.
//
// Renderers also tell which textures the UI of each drawn frame shows: a preview that nobody can
// see needs neither its camera nor its animation, and its owner can watch for the change.
#include <cstdint>
#include <functional>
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

    // --- what the screen shows
    // The textures the frame being drawn shows, reported before its cameras draw; the watchers of
    // every texture that starts or stops being shown are told at once (so a preview that comes
    // into view can wake its camera in time for this frame).
    static void ReportShown(const std::vector<uint32_t>& ids);
    // Shown in the last reported frame.
    static bool Shown(uint32_t id);
    // Calls `listener(shown)` whenever texture `id` starts or stops being shown; the handle
    // returned ends it through Unwatch.
    static uint64_t Watch(uint32_t id, std::function<void(bool shown)> listener);
    static void Unwatch(uint64_t handle);
};

}  // namespace engine
