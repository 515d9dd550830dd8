/*
 * Rasterises shapes on the CPU by asking two functions about each pixel: how much of it is
 * covered, and in which colour. The static makers return closures that hold their own copies of
 * the shape's numbers, so they can outlive the call. Draw calls stack in order, later ones over
 * earlier, on a float canvas; Finish converts a copy to bytes, so drawing may go on afterwards.
 */
#include "engine/ui/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine::ui {
namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Distance to a rounded box centred at the origin: negative inside.
float RoundBoxDistance(glm::vec2 p, glm::vec2 half, float radius) {
    // Shrinks the box by the radius, measures to that core, then takes the radius off again. With
    // half 10, 10 and radius 4, the point (10, 0) gives q = (4, -6) and distance 0: on the edge.
    glm::vec2 q = glm::abs(p) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

bool InsidePolygon(const std::vector<glm::vec2>& pts, glm::vec2 p) {
    bool inside = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const glm::vec2 &a = pts[i], &b = pts[j];
        // Even-odd rule: each edge crossed to the right of p flips the answer. The first test also
        // skips horizontal edges, which would divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}
}  // namespace

SpritePainter::SpritePainter(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), glm::vec4(0.0f)) {}

void SpritePainter::Draw(const Coverage& coverage, const Paint& paint) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Coverages may return values outside 0..1, such as 0.5 minus a distance; the clamp
            // here turns them into a one-pixel soft edge.
            float cover = Clamp01(coverage(p));
            if (cover <= 0.0f) continue;
            glm::vec4 src = paint(p);
            float a = Clamp01(src.a * cover);
            glm::vec4& dst = pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
            float outA = a + dst.a * (1.0f - a);
            if (outA <= 0.0f) continue;
            // Colours are stored unmultiplied, so the blend divides by the new alpha. Alpha 0.5
            // over 0.5 gives 0.75, with the new colour weighing two thirds. The check above keeps
            // a fully clear result from dividing by zero.
            glm::vec3 rgb = (glm::vec3(src) * a + glm::vec3(dst) * dst.a * (1.0f - a)) / outA;
            dst = glm::vec4(rgb, outA);
        }
    }
}

SpritePainter::Coverage SpritePainter::RoundedRect(glm::vec2 min, glm::vec2 max, float radius) {
    glm::vec2 c = (min + max) * 0.5f, half = (max - min) * 0.5f;
    // A radius beyond half the shorter side is cut to it, giving a pill or a disc.
    float r = std::min({radius, half.x, half.y});
    return [c, half, r](glm::vec2 p) { return 0.5f - RoundBoxDistance(p - c, half, r); };
}

SpritePainter::Coverage SpritePainter::RoundedRectOutline(glm::vec2 min, glm::vec2 max, float radius, float thickness) {
    glm::vec2 c = (min + max) * 0.5f, half = (max - min) * 0.5f;
    float r = std::min({radius, half.x, half.y});
    return [c, half, r, thickness](glm::vec2 p) {
        float d = RoundBoxDistance(p - c, half, r);
        // The stroke lies wholly inside the box, from d = -thickness to d = 0; both of its edges
        // get coverage 0.5.
        return 0.5f - std::abs(d + thickness * 0.5f) + thickness * 0.5f;
    };
}

SpritePainter::Coverage SpritePainter::Circle(glm::vec2 center, float radius) {
    return [center, radius](glm::vec2 p) { return 0.5f - (glm::length(p - center) - radius); };
}

SpritePainter::Coverage SpritePainter::Ring(glm::vec2 center, float radius, float thickness) {
    return [center, radius, thickness](glm::vec2 p) {
        float d = glm::length(p - center) - (radius - thickness * 0.5f);
        return 0.5f - (std::abs(d) - thickness * 0.5f);
    };
}

SpritePainter::Coverage SpritePainter::Polygon(std::vector<glm::vec2> points) {
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (glm::vec2 q : points) {
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    return [pts = std::move(points), lo, hi](glm::vec2 p) {
        if (pts.size() < 3) return 0.0f;
        // The one-pixel margin is wider than the 0.375 the samples reach from the centre, so no
        // partly covered pixel is lost.
        if (p.x < lo.x - 1.0f || p.y < lo.y - 1.0f || p.x > hi.x + 1.0f || p.y > hi.y + 1.0f) return 0.0f;
        int hits = 0;
        for (int sy = 0; sy < 4; ++sy)
            for (int sx = 0; sx < 4; ++sx)
                if (InsidePolygon(pts, p + glm::vec2((static_cast<float>(sx) - 1.5f) * 0.25f,
                                                     (static_cast<float>(sy) - 1.5f) * 0.25f)))
                    ++hits;
        return static_cast<float>(hits) / 16.0f;
    };
}

SpritePainter::Coverage SpritePainter::Outside(Coverage shape) {
    return [shape = std::move(shape)](glm::vec2 p) { return 1.0f - Clamp01(shape(p)); };
}

SpritePainter::Paint SpritePainter::VerticalGradient(float y0, float y1, glm::vec4 top, glm::vec4 bottom) {
    return [=](glm::vec2 p) {
        // An empty or reversed range paints `top` everywhere instead of dividing by zero.
        float t = y1 > y0 ? Clamp01((p.y - y0) / (y1 - y0)) : 0.0f;
        return top + (bottom - top) * t;
    };
}

SpriteImage SpritePainter::Finish(float border) const {
    SpriteImage img;
    img.width = width_;
    img.height = height_;
    img.border = border;
    img.rgba.resize(pixels_.size() * 4);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        for (int k = 0; k < 4; ++k)
            img.rgba[i * 4 + static_cast<size_t>(k)] =
                static_cast<uint8_t>(std::lround(Clamp01(pixels_[i][k]) * 255.0f));
    }
    return img;
}

}  // namespace engine::ui
