#include "engine/render/ScreenBounds.h"

#include <algorithm>
#include <cmath>
#include <glm/vec4.hpp>

namespace engine {
namespace {
// Rasterisation rules and rounding: a pixel's worth and one more.
constexpr int kMargin = 2;
}  // namespace

SphereBounds::SphereBounds(const glm::mat4& view, const glm::mat4& projection, float nearClip, int width, int height)
    : view_(view), projection_(projection), near_(nearClip), width_(width), height_(height) {}

PixelRect SphereBounds::Of(const glm::vec3& center, float radius) const {
    const PixelRect whole{0, 0, width_, height_};
    const glm::vec3 c = glm::vec3(view_ * glm::vec4(center, 1.0f));
    const float r = std::abs(radius);
    if (!std::isfinite(c.x + c.y + c.z + r)) return whole;
    // The cube about the sphere, corner by corner: with every corner in front of the camera the
    // cube's image, and so the sphere's, lies within the corners' images.
    if (c.z - r <= near_) return whole;
    // The projection is linear: each corner's clip position is the centre's plus a signed step
    // along three columns, so one product serves all eight.
    const glm::vec4 mid = projection_ * glm::vec4(c, 1.0f);
    const glm::vec4 dx = projection_[0] * r, dy = projection_[1] * r, dz = projection_[2] * r;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int k = 0; k < 8; ++k) {
        const glm::vec4 clip = mid + ((k & 1) ? dx : -dx) + ((k & 2) ? dy : -dy) + ((k & 4) ? dz : -dz);
        if (clip.w <= 0.0f) return whole;
        const float nx = clip.x / clip.w, ny = clip.y / clip.w;
        x0 = std::min(x0, nx);
        x1 = std::max(x1, nx);
        y0 = std::min(y0, ny);
        y1 = std::max(y1, ny);
    }
    // Far outside the screen: nothing to touch (and no overflow in the conversion below).
    if (x1 < -2.0f || x0 > 2.0f || y1 < -2.0f || y0 > 2.0f) return {};
    x0 = std::max(x0, -2.0f);
    x1 = std::min(x1, 2.0f);
    y0 = std::max(y0, -2.0f);
    y1 = std::min(y1, 2.0f);
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    PixelRect out{static_cast<int>(std::floor((x0 * 0.5f + 0.5f) * w)) - kMargin,
                  static_cast<int>(std::floor((0.5f - y1 * 0.5f) * h)) - kMargin,
                  static_cast<int>(std::ceil((x1 * 0.5f + 0.5f) * w)) + kMargin,
                  static_cast<int>(std::ceil((0.5f - y0 * 0.5f) * h)) + kMargin};
    out.x0 = std::max(out.x0, 0);
    out.y0 = std::max(out.y0, 0);
    out.x1 = std::min(out.x1, width_);
    out.y1 = std::min(out.y1, height_);
    return out.Empty() ? PixelRect{} : out;
}

}  // namespace engine
