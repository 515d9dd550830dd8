// The GL renderer on a window that shows its frames in parts (the X server's copy of
// sub-rectangles on a software rasteriser): the window is sent exactly the rectangles drawn again,
// nothing when nothing changed, and its own buffer, drawn in parts, holds the frame drawn whole.
// On a window that swaps (the plain path) a frame that changed nothing is not swapped either.
// The window here is the offscreen driver's hidden one; skips when no GL context can be made.
#include <gtest/gtest.h>

#include <GLES3/gl3.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/SdlGLSurface.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/UIDrawList.h"
#include "engine/scene/Scene.h"

namespace app {
namespace {

constexpr int kW = 160, kH = 240;

// A window that keeps its pixels: records what it is asked to show.
class PartsWindow : public engine::GLSurface {
public:
    explicit PartsWindow(std::unique_ptr<SdlGLSurface> window) : window_(std::move(window)) {}
    void MakeCurrent() override { window_->MakeCurrent(); }
    void Present() override { ++swaps; }
    bool Offscreen() const override { return false; }
    bool ShowsParts() const override { return true; }
    void PresentParts(const std::vector<engine::PixelRect>& rects) override { shown.push_back(rects); }

    int swaps = 0;
    std::vector<std::vector<engine::PixelRect>> shown;

private:
    std::unique_ptr<SdlGLSurface> window_;
};

// The window's own buffer, top row first.
std::vector<uint8_t> WindowPixels() {
    std::vector<uint8_t> rgba(static_cast<size_t>(kW) * kH * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    engine::Image image;
    image.width = kW;
    image.height = kH;
    image.rgba = std::move(rgba);
    image.FlipVertically();
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image.rgba;
}

TEST(WindowShownInPartsTest, OnlyTheRedrawnRectanglesAreSentAndTheWindowMatchesTheKeptScreen) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    auto window = SdlGLSurface::Create("parts", kW, kH, SDL_WINDOW_HIDDEN, false, &error);
    if (!window) GTEST_SKIP() << error;
    auto surface = std::make_unique<PartsWindow>(std::move(window));
    PartsWindow* parts = surface.get();
    auto renderer = engine::GLRenderer::Create(std::move(surface), kW, kH, &error);
    ASSERT_TRUE(renderer) << error;

    engine::Scene scene;
    engine::UIDrawList ui;
    const auto frame = [&](float badgeX) {
        ui.Clear();
        ui.canvasSize = {kW, kH};
        engine::UIQuadCmd panel;
        panel.rect = {0, 0, kW, kH};
        panel.color = {0.1f, 0.2f, 0.5f, 1};
        ui.AddQuad(panel);
        engine::UIQuadCmd badge;
        badge.rect = {badgeX, 150, 20, 20};
        badge.color = {1, 0.8f, 0, 1};
        ui.AddQuad(badge);
        renderer->Render(scene, ui);
        engine::Image kept;
        EXPECT_TRUE(renderer->ReadPixels(kept));
        renderer->Present();
        return kept.rgba;
    };

    const engine::PixelRect whole{0, 0, kW, kH};
    frame(10);
    ASSERT_EQ(parts->shown.size(), 1u);
    EXPECT_EQ(parts->shown[0], std::vector<engine::PixelRect>{whole}) << "the first frame is shown whole";

    frame(10);
    frame(10);
    EXPECT_EQ(parts->shown.size(), 1u) << "nothing changed: nothing is sent (the kept screen is made unseen)";

    frame(100);
    ASSERT_EQ(parts->shown.size(), 2u);
    long sent = 0;
    for (const engine::PixelRect& r : parts->shown[1]) sent += r.Area();
    EXPECT_GT(sent, 0);
    EXPECT_LT(sent, whole.Area() / 4) << "only the tiles the badge left and reached";
    const std::vector<uint8_t> inParts = WindowPixels();

    renderer->RedrawAll();
    const std::vector<uint8_t> drawnWhole = frame(100);
    ASSERT_EQ(parts->shown.size(), 3u);
    EXPECT_EQ(parts->shown[2], std::vector<engine::PixelRect>{whole}) << "after RedrawAll (the window was uncovered)";
    EXPECT_TRUE(inParts == drawnWhole) << "the window drawn in parts holds the frame drawn whole";
    EXPECT_EQ(parts->swaps, 0) << "a window that keeps its pixels is never swapped";
}

// A window that swaps whole frames: counts the swaps.
class SwappingWindow : public engine::GLSurface {
public:
    explicit SwappingWindow(std::unique_ptr<SdlGLSurface> window) : window_(std::move(window)) {}
    void MakeCurrent() override { window_->MakeCurrent(); }
    void Present() override { ++swaps; }
    bool Offscreen() const override { return false; }

    int swaps = 0;

private:
    std::unique_ptr<SdlGLSurface> window_;
};

TEST(WindowShownInPartsTest, OnTheWholeFramePathOnlyFramesThatChangedAreSwapped) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    auto window = SdlGLSurface::Create("whole", kW, kH, SDL_WINDOW_HIDDEN, false, &error);
    if (!window) GTEST_SKIP() << error;
    auto surface = std::make_unique<SwappingWindow>(std::move(window));
    SwappingWindow* swapping = surface.get();
    auto renderer = engine::GLRenderer::Create(std::move(surface), kW, kH, &error);
    ASSERT_TRUE(renderer) << error;

    engine::Scene scene;
    engine::UIDrawList ui;
    const auto frame = [&](float badgeX) {
        ui.Clear();
        ui.canvasSize = {kW, kH};
        engine::UIQuadCmd badge;
        badge.rect = {badgeX, 150, 20, 20};
        badge.color = {1, 0.8f, 0, 1};
        ui.AddQuad(badge);
        renderer->Render(scene, ui);
        renderer->Present();
    };
    struct Step {
        const char* what;
        float badgeX;
        bool redrawAll;
        int swaps;
    };
    const Step steps[] = {
        {"the first frame", 10, false, 1},
        {"the same picture", 10, false, 1},
        {"the same picture again", 10, false, 1},
        {"the badge moved", 100, false, 2},
        {"the same picture, but the window was uncovered", 100, true, 3},
        {"the same picture after that", 100, false, 3},
    };
    for (const Step& step : steps) {
        if (step.redrawAll) renderer->RedrawAll();
        frame(step.badgeX);
        EXPECT_EQ(swapping->swaps, step.swaps) << step.what;
        EXPECT_EQ(renderer->FramesShown(), step.swaps) << step.what;
    }
}

}  // namespace
}  // namespace app
