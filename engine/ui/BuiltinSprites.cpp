/*
 * Registers a painter for each built-in sprite name, so these images are drawn by code. Each
 * painter makes a canvas, lays one or more shapes on it, later ones over earlier ones, and returns
 * what Finish gives. Coordinates are canvas pixels with y growing downwards.
 */
#include "engine/ui/BuiltinSprites.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/ui/SpritePainter.h"

namespace engine::ui {

void BuiltinSprites::RegisterAll() {
    const glm::vec4 white(1.0f);
    // The painters capture white by value, so they do not depend on this local after RegisterAll
    // returns.
    SpriteSource::RegisterPainter(sprites::kWhite, [white] {
        SpritePainter p(8, 8);
        p.Draw([](glm::vec2) { return 1.0f; }, white);
        return p.Finish(0.0f);
    });
    SpriteSource::RegisterPainter(sprites::kPanel, [white] {
        SpritePainter p(64, 64);
        p.Draw(SpritePainter::RoundedRect({0, 0}, {64, 64}, 20.0f), white);
        return p.Finish(22.0f);
    });
    SpriteSource::RegisterPainter(sprites::kPanelFrame, [white] {
        SpritePainter p(64, 64);
        // Same box, corner radius and Finish value as the panel, so the frame follows the panel's
        // edge.
        p.Draw(SpritePainter::RoundedRectOutline({0, 0}, {64, 64}, 20.0f, 5.0f), white);
        return p.Finish(22.0f);
    });
    SpriteSource::RegisterPainter(sprites::kButton, [white] {
        // A raised button: a darker lip under a face that is lighter at the top.
        SpritePainter p(96, 96);
        p.Draw(SpritePainter::RoundedRect({0, 6}, {96, 96}, 30.0f), glm::vec4(0.62f, 0.62f, 0.62f, 1.0f));
        // The face ends at 88 while the lip reaches 96, which leaves 8 pixels of lip showing below
        // it.
        p.Draw(SpritePainter::RoundedRect({0, 0}, {96, 88}, 30.0f),
               SpritePainter::VerticalGradient(0.0f, 88.0f, white, glm::vec4(0.86f, 0.86f, 0.86f, 1.0f)));
        p.Draw(SpritePainter::RoundedRect({10, 6}, {86, 30}, 12.0f), glm::vec4(1.0f, 1.0f, 1.0f, 0.35f));
        return p.Finish(34.0f);
    });
    SpriteSource::RegisterPainter(sprites::kCircle, [white] {
        SpritePainter p(64, 64);
        p.Draw(SpritePainter::Circle({32, 32}, 31.0f), white);
        return p.Finish(0.0f);
    });
    SpriteSource::RegisterPainter(sprites::kRing, [white] {
        SpritePainter p(64, 64);
        p.Draw(SpritePainter::Ring({32, 32}, 31.0f, 6.0f), white);
        return p.Finish(0.0f);
    });
    SpriteSource::RegisterPainter(sprites::kGlow, [] {
        SpritePainter p(64, 64);
        p.Draw([](glm::vec2) { return 1.0f; },
               [](glm::vec2 q) {
                   // Alpha is 1 at the centre, 0.25 at 16 pixels (t = 0.5) and 0 from 32 outwards.
                   // The clamp matters in the corners: about 45 pixels out, t would be -0.41, and
                   // squaring it would make them visible again.
                   float t = std::clamp(1.0f - glm::length(q - glm::vec2(32.0f)) / 32.0f, 0.0f, 1.0f);
                   return glm::vec4(1.0f, 1.0f, 1.0f, t * t);
               });
        return p.Finish(0.0f);
    });
    SpriteSource::RegisterPainter(sprites::kArrow, [white] {
        SpritePainter p(64, 64);
        // Symmetric about x = 32, with the tip at y = 62, so the arrow points down.
        p.Draw(SpritePainter::Polygon({{22, 2}, {42, 2}, {42, 30}, {58, 30}, {32, 62}, {6, 30}, {22, 30}}), white);
        return p.Finish(0.0f);
    });
    SpriteSource::RegisterPainter(sprites::kSpotHole, [white] {
        // Opaque around a clear disc that touches the edges; the soft rim hides the pixel steps
        // when the hole is drawn large.
        SpritePainter p(256, 256);
        p.Draw(
            [](glm::vec2 q) {
                // Signed distance from a circle of radius 127: coverage is 0 up to 126 pixels from
                // the centre, 0.5 at 127 and 1 from 128, so the rim is two pixels wide.
                float d = glm::length(q - glm::vec2(128.0f)) - 127.0f;
                return std::clamp(d * 0.5f + 0.5f, 0.0f, 1.0f);
            },
            white);
        return p.Finish(0.0f);
    });
}

}  // namespace engine::ui
