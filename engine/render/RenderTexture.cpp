#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace engine {
namespace {
struct Handles {
    uint32_t next = 1;
    std::vector<uint32_t> released;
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
    if (texture.id != 0) H().released.push_back(texture.id);
    texture = RenderTexture{};
}

std::vector<uint32_t> RenderTextures::TakeReleased() {
    std::vector<uint32_t> out;
    out.swap(H().released);
    return out;
}

}  // namespace engine
