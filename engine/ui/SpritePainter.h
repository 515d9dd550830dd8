#pragma once
// A tiny anti-aliased rasteriser for the sprites made in code: shapes given by their coverage
// are blended over an RGBA canvas. Coordinates are pixels, y down, pixel centres at +0.5.
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/ui/SpriteSource.h"

namespace engine::ui {

class SpritePainter {
public:
    using Coverage = std::function<float(glm::vec2 p)>;   // 0..1 of the pixel centred at p
    using Paint = std::function<glm::vec4(glm::vec2 p)>;  // colour at p

    SpritePainter(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // The general form: every pixel gets `paint` blended by `coverage`.
    void Draw(const Coverage& coverage, const Paint& paint);
    void Draw(const Coverage& coverage, glm::vec4 color) {
        Draw(coverage, [color](glm::vec2) { return color; });
    }

    // Signed-distance coverages (positive inside), ready to pass to Draw.
    static Coverage RoundedRect(glm::vec2 min, glm::vec2 max, float radius);
    static Coverage RoundedRectOutline(glm::vec2 min, glm::vec2 max, float radius, float thickness);
    static Coverage Circle(glm::vec2 center, float radius);
    static Coverage Ring(glm::vec2 center, float radius, float thickness);
    // Any simple polygon, sampled 4 x 4 per pixel.
    static Coverage Polygon(std::vector<glm::vec2> points);
    // Everything but the shape.
    static Coverage Outside(Coverage shape);

    // A vertical blend from `top` at y0 to `bottom` at y1.
    static Paint VerticalGradient(float y0, float y1, glm::vec4 top, glm::vec4 bottom);

    SpriteImage Finish(float border) const;

private:
    int width_, height_;
    std::vector<glm::vec4> pixels_;  // straight alpha
};

}  // namespace engine::ui
