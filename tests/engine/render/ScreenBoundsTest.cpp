#include "engine/render/ScreenBounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/trigonometric.hpp>
#include <random>

namespace engine {
namespace {

constexpr int kWidth = 375, kHeight = 667;

struct TestView {
    glm::mat4 view = glm::lookAtLH(glm::vec3(0.3f, 6.0f, -9.0f), glm::vec3(0.0f), glm::vec3(0, 1, 0));
    glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(40.0f), 375.0f / 667.0f, 0.3f, 100.0f);
    SphereBounds bounds{view, projection, 0.3f, kWidth, kHeight};

    // The pixel a world point lands on, or false when it is behind the camera.
    bool Pixel(const glm::vec3& p, glm::vec2* out) const {
        const glm::vec4 clip = projection * view * glm::vec4(p, 1.0f);
        if (clip.w <= 0.0f) return false;
        *out = glm::vec2((clip.x / clip.w * 0.5f + 0.5f) * kWidth, (0.5f - clip.y / clip.w * 0.5f) * kHeight);
        return true;
    }
};

// Every point of a sphere's surface that lands on the screen lies inside its rectangle: a rectangle
// too small leaves a moving part's old pixels on the kept screen.
TEST(SphereBoundsTest, HoldsEveryPointOfTheSphereOnScreen) {
    const TestView t;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-4.0f, 4.0f), size(0.02f, 1.5f), unit(-1.0f, 1.0f);
    for (int sphere = 0; sphere < 300; ++sphere) {
        const glm::vec3 center(place(random), place(random) * 0.5f, place(random));
        const float radius = size(random);
        const PixelRect rect = t.bounds.Of(center, radius);
        for (int i = 0; i < 64; ++i) {
            glm::vec3 d(unit(random), unit(random), unit(random));
            if (glm::length(d) < 1e-3f) continue;
            glm::vec2 pixel;
            if (!t.Pixel(center + glm::normalize(d) * radius, &pixel)) continue;
            if (pixel.x < 0 || pixel.y < 0 || pixel.x >= kWidth || pixel.y >= kHeight) continue;
            ASSERT_GE(pixel.x, rect.x0) << "sphere " << sphere;
            ASSERT_LE(pixel.x, rect.x1) << "sphere " << sphere;
            ASSERT_GE(pixel.y, rect.y0) << "sphere " << sphere;
            ASSERT_LE(pixel.y, rect.y1) << "sphere " << sphere;
        }
    }
}

TEST(SphereBoundsTest, NearTheCameraTheWholeScreenFarOutsideNothing) {
    const TestView t;
    const PixelRect whole{0, 0, kWidth, kHeight};
    const glm::vec3 eye(0.3f, 6.0f, -9.0f);
    EXPECT_EQ(t.bounds.Of(eye, 0.1f), whole);                              // around the eye
    EXPECT_EQ(t.bounds.Of(eye - glm::vec3(0, 0, 3.0f), 0.5f), whole);      // behind it
    EXPECT_EQ(t.bounds.Of(glm::vec3(NAN, 0, 0), 1.0f), whole);             // a broken transform
    EXPECT_TRUE(t.bounds.Of(glm::vec3(80.0f, 0.0f, 0.0f), 0.5f).Empty());  // far to the side
    // A small sphere in the middle of the view covers a small rectangle about its image.
    const PixelRect small = t.bounds.Of(glm::vec3(0.0f), 0.2f);
    glm::vec2 pixel;
    ASSERT_TRUE(t.Pixel(glm::vec3(0.0f), &pixel));
    EXPECT_LT(small.x1 - small.x0, 60);
    EXPECT_LT(small.y1 - small.y0, 60);
    EXPECT_LT(small.x0, pixel.x);
    EXPECT_GT(small.x1, pixel.x);
    EXPECT_LT(small.y0, pixel.y);
    EXPECT_GT(small.y1, pixel.y);
}

}  // namespace
}  // namespace engine
