/*
 * Registers two battle icons as painters that build 128 by 128 pictures from filled polygons. Put
 * binds an atlas name to a drawing function, and the shapes come from Chevron or a point list.
 * Coordinates grow downwards, and later polygons cover earlier ones.
 */
#include "game/ui/UIBattleSprites.h"

#include <string>
#include <vector>

#include "engine/ui/SpritePainter.h"
#include "engine/ui/SpriteSource.h"
#include "game/ui/UISpriteSet.h"

namespace game {
namespace {

using engine::ui::SpritePainter;
using engine::ui::SpriteSource;
using glm::vec2;
using glm::vec4;

// Colour channels are given as 0 to 255 and scaled to 0 to 1; alpha is already 0 to 1.
vec4 Rgb(int r, int g, int b, float a = 1.0f) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

// A chevron pointing up with its tip at (64, top), `depth` deep and 18 thick.
std::vector<vec2> Chevron(float top, float depth, bool up) {
    std::vector<vec2> pts = {{64, top},      {110, top + depth},     {110, top + depth + 20},
                             {64, top + 20}, {18, top + depth + 20}, {18, top + depth}};
    // Mirrors the shape across the picture's height: with top 34 the tip lands at y 94 and points
    // down.
    if (!up)
        for (vec2& p : pts) p.y = 128.0f - p.y;
    return pts;
}

// Painted the first time the sprite is drawn (a headless battle paints none).
void Put(const std::string& name, void (*draw)(SpritePainter&)) {
    // draw is a plain function pointer copied into the painter, so it outlives this call but the
    // lambdas passed in cannot capture anything.
    SpriteSource::RegisterPainter(SpriteSource::AtlasSprite(UISpriteSet::kAtlasOther, name), [draw] {
        SpritePainter p(128, 128);
        draw(p);
        return p.Finish(0.0f);
    });
}

}  // namespace

void RegisterBattleSprites() {
    Put("Forward", [](SpritePainter& p) {
        // Each dark, translucent chevron lies 4 units below its bright one and is drawn first, so
        // it shows as a shadow.
        p.Draw(SpritePainter::Polygon(Chevron(14, 40, true)), Rgb(20, 90, 40, 0.6f));
        p.Draw(SpritePainter::Polygon(Chevron(10, 40, true)), vec4(1.0f));
        p.Draw(SpritePainter::Polygon(Chevron(58, 40, true)), Rgb(20, 90, 40, 0.6f));
        p.Draw(SpritePainter::Polygon(Chevron(54, 40, true)), Rgb(255, 240, 160));
    });
    Put("Backoff", [](SpritePainter& p) {
        const std::vector<vec2> shield = {{64, 8}, {114, 24}, {108, 76}, {64, 122}, {20, 76}, {14, 24}};
        p.Draw(SpritePainter::Polygon(shield), Rgb(20, 50, 110));
        std::vector<vec2> inner = shield;
        // Shrinking towards (64, 62) leaves the dark shield visible as a rim: the corner (114, 24)
        // moves to (106.5, 29.7).
        for (vec2& q : inner) q = vec2(64, 62) + (q - vec2(64, 62)) * 0.85f;
        p.Draw(SpritePainter::Polygon(inner), Rgb(230, 240, 255));
        std::vector<vec2> back = Chevron(34, 32, false);
        // Scaling about the picture's centre keeps the chevron inside the shield; its tip moves
        // from y 94 to 85.
        for (vec2& q : back) q = vec2(64, 64) + (q - vec2(64, 64)) * 0.7f;
        p.Draw(SpritePainter::Polygon(back), Rgb(58, 123, 213));
    });
}

}  // namespace game
