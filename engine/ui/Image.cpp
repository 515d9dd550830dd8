/*
 * Reads an image's settings from template JSON and turns them into one quad for the draw list.
 * Emit drops images that would not show, and MakeQuad combines the image's own fields with the
 * geometry, group alpha and clip handed down in the DrawContext.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/JsonProps.h"
#include "engine/ui/SpriteIds.h"
#include "engine/ui/SpriteSource.h"

namespace engine::ui {

void Image::ReadProperties(const nlohmann::json& p) {
    Graphic::ReadProperties(p);
    props::String(p, "sprite", sprite);
    props::Choice(p, "imageType", type,
                  {{"simple", ImageType::Simple}, {"sliced", ImageType::Sliced}, {"filled", ImageType::Filled}});
    props::Float(p, "border", border);
    props::Choice(p, "fillMethod", fillMethod,
                  {{"horizontal", FillMethod::Horizontal},
                   {"vertical", FillMethod::Vertical},
                   {"radial360", FillMethod::Radial360}});
    // The number read is stored raw, then passed through the setter to bring it into 0..1: 1.4
    // becomes 1.
    if (props::Float(p, "fillAmount", fillAmount)) SetFillAmount(fillAmount);
    props::Choice(p, "fillOrigin", fillFromEnd, {{"start", false}, {"end", true}});
}

void Image::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

UIQuadCmd Image::MakeQuad(const DrawContext& ctx) const {
    UIQuadCmd q;
    q.rect = ctx.geometry.DrawRect(&q.rotation, &q.mirrorX);
    q.color = color;
    q.color.a *= ctx.alpha;
    q.sprite = SpriteIds::Get(sprite);
    q.type = type;
    q.border = border;
    // A negative border means the sprite's own, and a plain colour has none.
    if (q.border < 0.0f) {
        q.border = sprite.empty() ? 0.0f : SpriteSource::Border(sprite);
    }
    q.fillMethod = fillMethod;
    q.fillAmount = fillAmount;
    q.fillFromEnd = fillFromEnd;
    q.clip = ctx.clip;
    return q;
}

void Image::Emit(UIDrawList& list, const DrawContext& ctx) const {
    // The product decides: 0.02 under a group alpha of 0.04 gives 0.0008 and is skipped.
    if (color.a * ctx.alpha <= 0.001f) return;
    if (type == ImageType::Filled && fillAmount <= 0.0f) return;
    list.AddQuad(MakeQuad(ctx));
}

}  // namespace engine::ui
