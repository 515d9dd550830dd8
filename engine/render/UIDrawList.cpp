#include "engine/render/UIDrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The common part of two rectangles; empty ones get no positive size.
UIRect Common(const UIRect& a, const UIRect& b) {
    const float x0 = std::max(a.x, b.x), x1 = std::min(a.x + a.w, b.x + b.w);
    const float y0 = std::max(a.y, b.y), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

std::vector<uint32_t> UIDrawList::ShownTextures() const {
    const UIRect canvas{0.0f, 0.0f, canvasSize.x, canvasSize.y};
    std::vector<uint32_t> out;
    for (const UIDrawCmd& c : cmds_) {
        if (c.kind != UIDrawCmd::Kind::Quad || !c.quad.texture || c.quad.color.a <= 0.001f) continue;
        // A turned quad reaches at most half its diagonal from its centre.
        UIRect r = c.quad.rect;
        if (c.quad.rotation != 0.0f) {
            const float reach = 0.5f * std::hypot(r.w, r.h);
            r = {r.x + r.w * 0.5f - reach, r.y + r.h * 0.5f - reach, 2.0f * reach, 2.0f * reach};
        }
        const UIRect seen = Common(Common(r, c.quad.clip), canvas);
        if (seen.w > 0.0f && seen.h > 0.0f) out.push_back(c.quad.texture.id);
    }
    return out;
}

}  // namespace engine
