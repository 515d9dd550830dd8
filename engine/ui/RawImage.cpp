/*
 * Queues one textured quad over the node's rectangle, turned or mirrored with it, unless the
 * texture is missing or practically transparent.
 */
#include "engine/ui/RawImage.h"

namespace engine::ui {

void RawImage::Emit(UIDrawList& list, const DrawContext& ctx) const {
    if (!texture || color.a * ctx.alpha <= 0.001f) return;
    UIQuadCmd q;
    q.rect = ctx.geometry.DrawRect(&q.rotation, &q.mirrorX);
    q.color = color;
    q.color.a *= ctx.alpha;
    q.texture = texture;
    q.clip = ctx.clip;
    list.AddQuad(q);
}

}  // namespace engine::ui
