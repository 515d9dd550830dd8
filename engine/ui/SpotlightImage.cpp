/*
 * Draws the dimming as up to four plain bands around a square, with the hole sprite filling the
 * square. Emit converts the hole from canvas to draw-list space and cuts each band to the image's
 * bounds, dropping empty ones, so a hole may reach past the image or miss it. Without a positive
 * radius the image is a single quad.
 */
#include "engine/ui/SpotlightImage.h"

#include <algorithm>

#include "engine/ui/SpriteIds.h"
#include "engine/ui/SpriteSource.h"

namespace engine::ui {

void SpotlightImage::SetHole(glm::vec2 canvasCenter, float radius) {
    holeCenter_ = canvasCenter;
    holeRadius_ = radius;
}

void SpotlightImage::Emit(UIDrawList& list, const DrawContext& ctx) const {
    if (color.a * ctx.alpha <= 0.001f) return;
    UIQuadCmd base = MakeQuad(ctx);
    base.rotation = 0.0f;
    if (holeRadius_ <= 0.0f) {
        list.AddQuad(base);
        return;
    }
    const UIRect r = ctx.geometry.DrawBounds();
    const glm::vec2 c = ctx.geometry.frame.ToDraw(holeCenter_);
    const float rad = holeRadius_;
    const UIRect hole{c.x - rad, c.y - rad, 2.0f * rad, 2.0f * rad};
    base.sprite = 0;  // the bands are plain
    base.type = ImageType::Simple;
    auto band = [&](float x0, float y0, float x1, float y1) {
        UIRect b = Intersect({x0, y0, x1 - x0, y1 - y0}, r);
        if (b.w <= 0.0f || b.h <= 0.0f) return;
        UIQuadCmd q = base;
        q.rect = b;
        list.AddQuad(q);
    };
    const float right = r.x + r.w, bottom = r.y + r.h;
    band(r.x, r.y, right, hole.y);                                         // above
    band(r.x, hole.y + hole.h, right, bottom);                             // below
    // The side bands span only the hole's height, because overlapping translucent quads would
    // darken twice. A hole at (375, 600) with radius 100 in an image 750 wide leaves sides 0..275
    // and 475..750, both from y 500 to 700.
    band(r.x, std::max(hole.y, r.y), hole.x, hole.y + hole.h);             // left
    band(hole.x + hole.w, std::max(hole.y, r.y), right, hole.y + hole.h);  // right
    // The square around the hole: without the hole sprite the square is simply left open.
    if (SpriteId id = SpriteIds::Get(sprites::kSpotHole)) {
        UIQuadCmd q = base;
        q.rect = hole;
        q.sprite = id;
        // Clipped, not shrunk like the bands: a smaller rectangle would squash the round hole.
        q.clip = Intersect(ctx.clip, r);
        list.AddQuad(q);
    }
}

}  // namespace engine::ui
