/*
 * Update moves a phase through 0..1 on unscaled time, and Emit turns it into one to four leaning
 * quads placed across the image. Emit changes no state, so where the band stands depends on Update
 * alone.
 */
#include "game/av/FlowLight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/JsonProps.h"
#include "engine/ui/SpriteIds.h"

namespace game {
namespace {
constexpr float kSweepShare = 0.6f;  // of a cycle the band spends crossing the image
}

void FlowLight::ReadProperties(const nlohmann::json& p) {
    using namespace engine::ui;
    props::String(p, "flowTex", flowTex);
    props::Color(p, "tintCol", tintCol);
    props::Float(p, "speed", speed);
    props::Vec2(p, "tiling", tiling);
    props::Float(p, "amScale", amScale);
    props::Float(p, "width", width);
    color = tintCol;
}

void FlowLight::Update() {
    phase_ += engine::Time::UnscaledDeltaTime() * std::max(speed, 0.0f);
    // Keeps the fractional part, so even a long frame lands inside the cycle: 2.3 becomes 0.3.
    phase_ -= std::floor(phase_);
}

void FlowLight::Emit(engine::UIDrawList& list, const engine::ui::DrawContext& ctx) const {
    // Past the sweep's share of the cycle the band rests, and nothing is drawn.
    if (phase_ >= kSweepShare || tintCol.a * ctx.alpha <= 0.001f) return;
    float rotation = 0.0f;
    const engine::UIRect r = ctx.geometry.DrawRect(&rotation);
    if (r.w <= 0.0f || r.h <= 0.0f) return;
    const int bands = std::clamp(static_cast<int>(std::lround(tiling.x)), 1, 4);
    const float bandW = std::max(2.0f, r.h * width * 0.5f);
    const float bandH = std::hypot(r.w, r.h) * 1.2f;  // tall enough to cover the leaning band
    const float travel = r.w + bandW * 2.0f;
    const float t = phase_ / kSweepShare;
    engine::UIQuadCmd q;
    q.sprite = engine::ui::SpriteIds::Get(flowTex);
    q.color = tintCol;
    q.color.a *= ctx.alpha;
    q.rotation = rotation + amScale * 400.0f;
    // Only over the image: its own rectangle, inside whatever clips the image itself.
    const float x0 = std::max(r.x, ctx.clip.x), y0 = std::max(r.y, ctx.clip.y);
    const float x1 = std::min(r.x + r.w, ctx.clip.x + ctx.clip.w), y1 = std::min(r.y + r.h, ctx.clip.y + ctx.clip.h);
    if (x1 <= x0 || y1 <= y0) return;
    q.clip = {x0, y0, x1 - x0, y1 - y0};
    for (int i = 0; i < bands; ++i) {
        // The first band's centre runs from one band width left of the image to one right of it:
        // for an image 200 wide and a band of 50, from -50 to 250 relative to its left edge.
        // Further bands trail by 1.6 widths.
        const float cx = r.x - bandW + travel * t - static_cast<float>(i) * bandW * 1.6f;
        q.rect = {cx - bandW * 0.5f, r.y + r.h * 0.5f - bandH * 0.5f, bandW, bandH};
        list.AddQuad(q);
    }
}

}  // namespace game
