#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <map>
#include <unordered_set>
#include <utility>

namespace engine {
namespace {
struct Watcher {
    uint32_t id = 0;
    std::function<void(bool)> listener;
};
struct Handles {
    uint32_t next = 1;
    std::vector<uint32_t> released;
    std::unordered_set<uint32_t> shown;
    uint64_t nextWatch = 1;
    std::map<uint64_t, Watcher> watchers;  // by handle: told in the order they started watching
};
Handles& H() {
    static Handles handles;
    return handles;
}
// Preview textures are small; a bad size must not become a huge allocation on the GPU.
constexpr int kMaxSize = 4096;
}  // namespace

RenderTexture RenderTextures::Create(int width, int height) {
    RenderTexture t;
    t.id = H().next++;
    t.width = std::clamp(width, 1, kMaxSize);
    t.height = std::clamp(height, 1, kMaxSize);
    return t;
}

void RenderTextures::Release(RenderTexture& texture) {
    if (texture.id != 0) {
        H().released.push_back(texture.id);
        H().shown.erase(texture.id);
    }
    texture = RenderTexture{};
}

std::vector<uint32_t> RenderTextures::TakeReleased() {
    std::vector<uint32_t> out;
    out.swap(H().released);
    return out;
}

void RenderTextures::ReportShown(const std::vector<uint32_t>& ids) {
    Handles& h = H();
    std::unordered_set<uint32_t> now(ids.begin(), ids.end());
    now.erase(0u);
    if (now == h.shown) return;
    // Listeners may start or stop watching: collect the calls first.
    std::vector<std::pair<uint64_t, bool>> due;
    for (const auto& [handle, w] : h.watchers) {
        const bool was = h.shown.count(w.id) > 0, is = now.count(w.id) > 0;
        if (was != is) due.emplace_back(handle, is);
    }
    h.shown = std::move(now);
    for (const auto& [handle, shown] : due) {
        auto it = h.watchers.find(handle);
        if (it == h.watchers.end()) continue;
        auto listener = it->second.listener;  // a copy: the call may unwatch itself
        if (listener) listener(shown);
    }
}

bool RenderTextures::Shown(uint32_t id) { return id != 0 && H().shown.count(id) > 0; }

uint64_t RenderTextures::Watch(uint32_t id, std::function<void(bool shown)> listener) {
    const uint64_t handle = H().nextWatch++;
    H().watchers[handle] = Watcher{id, std::move(listener)};
    return handle;
}

void RenderTextures::Unwatch(uint64_t handle) { H().watchers.erase(handle); }

}  // namespace engine
