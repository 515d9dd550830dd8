/*
 * Registers painters for the UI atlases; nothing is drawn until a sprite is asked for. RegisterAll
 * runs the atlas functions, each of which hands Put a name, a canvas size and a drawing function,
 * and Put wraps them in a painter for SpriteSource. The drawing functions stack flat shapes, later
 * ones covering earlier ones, so the order of Draw calls is part of each picture. Coordinates are
 * canvas pixels with y pointing down.
 */
#include "game/ui/UISpriteSet.h"

#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/ui/SpritePainter.h"
#include "game/ui/UIBattleSprites.h"

namespace game {
namespace {

using engine::ui::SpritePainter;
using engine::ui::SpriteSource;
using glm::vec2;
using glm::vec4;

// Colour channels run from 0 to 255 but alpha from 0 to 1; plain vec4 colours elsewhere use 0 to 1
// throughout.
vec4 Rgb(int r, int g, int b, float a = 1.0f) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

// A sprite of the atlas, painted by `draw` on a width x height canvas the first time it is drawn.
void Put(const char* atlas, const std::string& name, int width, int height, std::function<void(SpritePainter&)> draw,
         float border = 0.0f) {
    // The painter runs long after Put has returned, so it captures its values by copy; a reference
    // to a parameter would dangle.
    SpriteSource::RegisterPainter(SpriteSource::AtlasSprite(atlas, name), [width, height, draw, border] {
        SpritePainter p(width, height);
        draw(p);
        return p.Finish(border);
    });
}

// Points of an upright shape turned 45 degrees clockwise about (64, 64), so weapons point to
// the top right.
std::vector<vec2> Turn(std::vector<vec2> pts) {
    // The angle is a quarter of pi. With y down this turns clockwise: a tip at (64, 6) lies 58
    // above the centre and lands near (105, 23), up and to the right.
    const float c = std::cos(0.7853982f), s = std::sin(0.7853982f);
    for (vec2& p : pts) {
        vec2 d = p - vec2(64.0f);
        p = vec2(64.0f) + vec2(d.x * c - d.y * s, d.x * s + d.y * c);
    }
    return pts;
}
// The corners go round the edge in order; swapping two neighbours would make the outline cross
// itself.
std::vector<vec2> Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }
// For circles, where turning the centre is enough.
vec2 TurnPoint(vec2 p) { return Turn({p})[0]; }

// The dark disc sits 4 lower than the bright one and is 2 larger in radius. It reaches y 124
// against 118, so a 6 pixel shadow shows at the bottom and none at the top.
void Coin(SpritePainter& p) {
    p.Draw(SpritePainter::Circle({64, 66}, 58), Rgb(196, 120, 10));
    p.Draw(SpritePainter::Circle({64, 62}, 56), Rgb(255, 196, 38));
    p.Draw(SpritePainter::Ring({64, 62}, 46, 5), Rgb(226, 150, 20));
    // An old round coin with a square hole.
    p.Draw(SpritePainter::RoundedRect({44, 42}, {84, 82}, 4), Rgb(210, 135, 15));
    p.Draw(SpritePainter::RoundedRect({51, 49}, {77, 75}, 2), Rgb(120, 70, 10));
    p.Draw(SpritePainter::Circle({40, 36}, 9), vec4(1, 1, 1, 0.55f));
}

// The first polygon is the whole outline. Three facets cover the rest of it, which leaves the
// lower right facet in the base colour.
void Gem(SpritePainter& p) {
    p.Draw(SpritePainter::Polygon({{64, 8}, {114, 46}, {64, 122}, {14, 46}}), Rgb(40, 110, 230));
    p.Draw(SpritePainter::Polygon({{64, 8}, {114, 46}, {64, 46}}), Rgb(120, 190, 255));
    p.Draw(SpritePainter::Polygon({{64, 8}, {64, 46}, {14, 46}}), Rgb(80, 160, 250));
    p.Draw(SpritePainter::Polygon({{14, 46}, {64, 46}, {64, 122}}), Rgb(30, 90, 200));
    p.Draw(SpritePainter::Circle({44, 34}, 7), vec4(1, 1, 1, 0.7f));
}

// The head ends at y 62 and the shoulders start at 68, so a gap of 6 separates them.
void Person(SpritePainter& p, vec4 color) {
    p.Draw(SpritePainter::Circle({64, 38}, 24), color);
    p.Draw(SpritePainter::RoundedRect({24, 68}, {104, 124}, 30), color);
}

// Paints tail and body in the edge colour, then both again smaller in the fill colour. The tail's
// base lies inside the body, and since both fills come after both edges, no edge line is left
// where they join.
void Bubble(SpritePainter& p, bool tailUp) {
    const vec4 edge = Rgb(255, 150, 50), fill = Rgb(255, 250, 232);
    std::vector<vec2> tail =
        tailUp ? std::vector<vec2>{{40, 40}, {96, 40}, {28, 2}} : std::vector<vec2>{{40, 118}, {96, 118}, {28, 158}};
    const float top = tailUp ? 30.0f : 0.0f, bottom = tailUp ? 160.0f : 130.0f;
    p.Draw(SpritePainter::Polygon(tail), edge);
    p.Draw(SpritePainter::RoundedRect({0, top}, {320, bottom}, 30), edge);
    // Pulls each tail point a quarter of the way to the middle of the tail's base, which leaves an
    // edge round it. With the tail up, the tip (28, 2) moves to (36.5, 11.5).
    for (vec2& t : tail) t += (vec2(62, tailUp ? 40 : 118) - t) * 0.25f;
    p.Draw(SpritePainter::Polygon(tail), fill);
    p.Draw(SpritePainter::RoundedRect({6, top + 6}, {314, bottom - 6}, 24), fill);
}

// A radius of 10 on a height of 20 makes the ends half circles; the pale strip near the top is the
// gloss.
void Bar(SpritePainter& p, vec4 color) {
    p.Draw(SpritePainter::RoundedRect({0, 0}, {64, 20}, 10), color);
    p.Draw(SpritePainter::RoundedRect({4, 3}, {60, 9}, 3), vec4(1, 1, 1, 0.35f));
}

void OtherAtlas() {
    const char* A = UISpriteSet::kAtlasOther;
    Put(A, "Gold", 128, 128, [](SpritePainter& p) { Coin(p); });
    Put(A, "Stone", 128, 128, [](SpritePainter& p) { Gem(p); });
    Put(A, "Role", 128, 128, [](SpritePainter& p) { Person(p, Rgb(255, 170, 60)); });
    Put(A, "Video", 128, 128, [](SpritePainter& p) {
        p.Draw(SpritePainter::RoundedRect({8, 22}, {120, 106}, 20), Rgb(255, 90, 80));
        p.Draw(SpritePainter::Polygon({{52, 42}, {90, 64}, {52, 86}}), vec4(1.0f));
    });
    Put(A, "Speed", 128, 128, [](SpritePainter& p) {
        // Two equal arrowheads 40 apart, the first spanning x 20 to 72 and the second 60 to 112.
        for (float x : {20.0f, 60.0f})
            p.Draw(SpritePainter::Polygon({{x, 20}, {x + 20, 20}, {x + 52, 64}, {x + 20, 108}, {x, 108}, {x + 32, 64}}),
                   Rgb(80, 220, 120));
    });
    Put(A, "Lock", 128, 128, [](SpritePainter& p) {
        // The shackle is a full ring; the body drawn next hides its lower part.
        p.Draw(SpritePainter::Ring({64, 50}, 30, 12), Rgb(150, 160, 175));
        p.Draw(SpritePainter::RoundedRect({22, 54}, {106, 120}, 14), Rgb(120, 130, 150));
        p.Draw(SpritePainter::Circle({64, 84}, 10), Rgb(60, 66, 80));
    });
    Put(A, "Star", 128, 128, [](SpritePainter& p) {
        std::vector<vec2> star;
        // Ten points in steps of 36 degrees, starting straight up, alternate between radius 60 for
        // the tips and 26 for the notches. Point 0 is (64, 8) and point 1 about (79.3, 47).
        for (int i = 0; i < 10; ++i) {
            float a = -1.5707963f + static_cast<float>(i) * 0.6283185f;
            float r = i % 2 == 0 ? 60.0f : 26.0f;
            star.emplace_back(64.0f + r * std::cos(a), 68.0f + r * std::sin(a));
        }
        p.Draw(SpritePainter::Polygon(star), Rgb(255, 210, 40));
    });
    Put(A, "Close", 96, 96, [](SpritePainter& p) {
        p.Draw(SpritePainter::Circle({48, 48}, 46), Rgb(235, 80, 70));
        for (float s : {1.0f, -1.0f}) {
            std::vector<vec2> bar = {{30, 24}, {72, 66}, {66, 72}, {24, 30}};
            // The second stroke is the first one mirrored about x = 48, the middle of the 96 wide
            // canvas: (30, 24) becomes (66, 24).
            if (s < 0)
                for (vec2& q : bar) q.x = 96.0f - q.x;
            p.Draw(SpritePainter::Polygon(bar), vec4(1.0f));
        }
    });
    Put(A, "Pause", 96, 96, [](SpritePainter& p) {
        p.Draw(SpritePainter::Circle({48, 48}, 46), Rgb(70, 150, 240));
        p.Draw(SpritePainter::RoundedRect({30, 26}, {42, 70}, 4), vec4(1.0f));
        p.Draw(SpritePainter::RoundedRect({54, 26}, {66, 70}, 4), vec4(1.0f));
    });
    Put(A, "Airship", 128, 128, [](SpritePainter& p) {
        p.Draw(SpritePainter::RoundedRect({8, 20}, {120, 78}, 29), Rgb(240, 120, 90));
        p.Draw(SpritePainter::RoundedRect({20, 28}, {108, 40}, 6), vec4(1, 1, 1, 0.4f));
        p.Draw(SpritePainter::RoundedRect({44, 88}, {84, 110}, 6), Rgb(150, 95, 50));
        // The two slanted struts fill the gap from y 78 to 88 between hull and cabin.
        p.Draw(SpritePainter::Polygon({{48, 78}, {52, 78}, {56, 88}, {52, 88}}), Rgb(90, 60, 40));
        p.Draw(SpritePainter::Polygon({{76, 78}, {80, 78}, {76, 88}, {72, 88}}), Rgb(90, 60, 40));
    });
    // The hero, enemy and background bars share size, corner radius and border, so a fill lies
    // exactly over its background. Change them together.
    Put(
        A, "HpBarHero", 64, 20, [](SpritePainter& p) { Bar(p, Rgb(70, 210, 90)); }, 9.0f);
    Put(
        A, "HpBarEnemy", 64, 20, [](SpritePainter& p) { Bar(p, Rgb(240, 70, 60)); }, 9.0f);
    Put(
        A, "HpBarBg", 64, 20,
        [](SpritePainter& p) {
            p.Draw(SpritePainter::RoundedRect({0, 0}, {64, 20}, 10), Rgb(30, 30, 40, 0.85f));
        },
        9.0f);
    // The settings gear: eight teeth round a wheel with a hub.
    Put(A, "Setting", 128, 128, [](SpritePainter& p) {
        const vec4 steel = Rgb(236, 240, 248), shade = Rgb(64, 78, 112);
        // Each tooth is the upright one turned by t times 45 degrees; for t = 2 its corner (-11,
        // -58) becomes (58, -11), pointing right. Upright, its inner edge lies at y 28, inside the
        // wheel whose top is at 22, so no gap shows.
        for (int t = 0; t < 8; ++t) {
            const float a = 0.7853982f * static_cast<float>(t), c = std::cos(a), s = std::sin(a);
            std::vector<vec2> tooth;
            for (vec2 q : {vec2(-11, -58), vec2(11, -58), vec2(14, -36), vec2(-14, -36)})
                tooth.push_back(vec2(64.0f) + vec2(q.x * c - q.y * s, q.x * s + q.y * c));
            p.Draw(SpritePainter::Polygon(tooth), steel);
        }
        p.Draw(SpritePainter::Circle({64, 64}, 42), steel);
        p.Draw(SpritePainter::Circle({64, 64}, 18), shade);
    });
    Put(A, "img_guide_tip_1", 320, 160, [](SpritePainter& p) { Bubble(p, true); });
    Put(A, "img_guide_tip_3", 320, 160, [](SpritePainter& p) { Bubble(p, false); });
}

void QualityAtlas() {
    const vec4 colors[6] = {Rgb(176, 184, 196), Rgb(96, 200, 96),  Rgb(70, 150, 245),
                            Rgb(176, 96, 235),  Rgb(255, 160, 40), Rgb(240, 70, 70)};
    for (int q = 0; q < 6; ++q) {
        // Names count from 1 while the colour table counts from 0. The colour is captured by value
        // because the table is gone by the time the painter runs.
        Put(
            UISpriteSet::kAtlasQuality, std::to_string(q + 1), 128, 128,
            [color = colors[q]](SpritePainter& p) {
                // Tints the lower end of the gradient: 35 percent colour plus 65 percent white, so
                // (240, 70, 70) becomes about (250, 190, 190). Alpha is set to exactly 1
                // afterwards so that rounding cannot leave it slightly off.
                vec4 fill = color * 0.35f + vec4(0.65f);
                fill.a = 1.0f;
                p.Draw(SpritePainter::RoundedRect({0, 0}, {128, 128}, 26), color);
                // The inset of 8 on each side leaves the full colour visible as the frame.
                p.Draw(SpritePainter::RoundedRect({8, 8}, {120, 120}, 20),
                       SpritePainter::VerticalGradient(8, 120, vec4(1.0f), fill));
                p.Draw(SpritePainter::RoundedRectOutline({8, 8}, {120, 120}, 20, 3), vec4(1, 1, 1, 0.6f));
            },
            30.0f);
    }
}

void WeaponAtlas() {
    // Blade and grip colours, plain steel first, gold, fire and crystal last.
    const vec4 blades[12] = {Rgb(190, 196, 204), Rgb(215, 222, 232), Rgb(205, 140, 80), Rgb(140, 170, 220),
                             Rgb(110, 210, 150), Rgb(170, 180, 200), Rgb(230, 110, 80), Rgb(120, 200, 235),
                             Rgb(255, 205, 60),  Rgb(200, 120, 240), Rgb(255, 120, 60), Rgb(130, 240, 255)};
    const vec4 grips[12] = {Rgb(120, 80, 50),  Rgb(110, 70, 45), Rgb(90, 60, 40),  Rgb(60, 70, 110),
                            Rgb(60, 110, 70),  Rgb(90, 70, 60),  Rgb(120, 40, 30), Rgb(40, 90, 140),
                            Rgb(170, 110, 20), Rgb(90, 40, 130), Rgb(150, 40, 20), Rgb(40, 120, 170)};
    // The number picks the colours by w - 1 and the shape by its remainder, so the four shapes
    // repeat three times. Weapon 7 takes colour index 6 and shape 2, a spear. More weapons need
    // longer colour tables.
    for (int w = 1; w <= 12; ++w) {
        const vec4 blade = blades[w - 1], grip = grips[w - 1];
        Put(UISpriteSet::kAtlasWeapon, std::to_string(w), 128, 128, [w, blade, grip](SpritePainter& p) {
            const vec4 shine = glm::mix(blade, vec4(1.0f), 0.55f);
            // From 9 on, the last round of the four shapes, the guard turns gold and a pale dot is
            // added at the end.
            const vec4 guard = w >= 9 ? Rgb(255, 215, 80) : Rgb(150, 150, 160);
            const int kind = (w - 1) % 4;  // sword, axe, spear, hammer
            if (kind == 0) {
                // Shapes are written upright and turned point by point, so edit them as if the
                // weapon pointed straight up.
                p.Draw(SpritePainter::Polygon(Turn({{64, 6}, {75, 24}, {75, 84}, {53, 84}, {53, 24}})), blade);
                p.Draw(SpritePainter::Polygon(Turn({{63, 14}, {66, 14}, {66, 82}, {63, 82}})), shine);
                p.Draw(SpritePainter::Polygon(Turn(Box(38, 84, 90, 94))), guard);
                p.Draw(SpritePainter::Polygon(Turn(Box(58, 94, 70, 116))), grip);
                p.Draw(SpritePainter::Circle(TurnPoint({64, 120}), 7), guard);
            } else if (kind == 1) {
                // The shaft goes first here and in the two shapes below, so the head covers its
                // upper end.
                p.Draw(SpritePainter::Polygon(Turn(Box(59, 18, 69, 122))), grip);
                p.Draw(SpritePainter::Polygon(Turn({{68, 22}, {100, 10}, {110, 40}, {100, 70}, {68, 58}})), blade);
                p.Draw(SpritePainter::Polygon(Turn({{96, 16}, {104, 40}, {96, 64}, {100, 40}})), shine);
                p.Draw(SpritePainter::Polygon(Turn({{60, 30}, {40, 38}, {60, 48}})), blade);
            } else if (kind == 2) {
                p.Draw(SpritePainter::Polygon(Turn(Box(60, 34, 68, 124))), grip);
                p.Draw(SpritePainter::Polygon(Turn({{64, 2}, {80, 30}, {64, 46}, {48, 30}})), blade);
                p.Draw(SpritePainter::Polygon(Turn({{64, 8}, {70, 30}, {64, 40}})), shine);
                p.Draw(SpritePainter::Circle(TurnPoint({64, 50}), 6), guard);
            } else {
                p.Draw(SpritePainter::Polygon(Turn(Box(59, 40, 69, 124))), grip);
                p.Draw(SpritePainter::Polygon(Turn(Box(32, 12, 96, 48))), blade);
                p.Draw(SpritePainter::Polygon(Turn(Box(36, 16, 92, 24))), shine);
                p.Draw(SpritePainter::Polygon(Turn(Box(30, 26, 98, 32))), guard);
            }
            // Drawn last to lie on top of the weapon; the centre (64, 60) turns to about (66.8,
            // 61.2).
            if (w >= 9) p.Draw(SpritePainter::Circle(TurnPoint({64, 60}), 5), vec4(1, 1, 1, 0.8f));
        });
    }
}

}  // namespace

void UISpriteSet::RegisterAll() {
    // The flag lasts for the whole process and is set before the work, so nothing is registered
    // twice.
    static bool done = false;
    if (done) return;
    done = true;
    OtherAtlas();
    QualityAtlas();
    WeaponAtlas();
    RegisterBattleSprites();
}

}  // namespace game
