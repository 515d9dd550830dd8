// The known test scene rendered offscreen at the reference size: the PNG has the right size, real
// content, the Chinese line where it was placed, and the same pixels on every run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/shell/Shell.h"
#include "app/shell/TestScene.h"
#include "engine/core/Fnv1a.h"
#include "engine/core/Time.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// The pixels' hash as this machine's software rasteriser draws them. Another driver, LLVM or
// FreeType rounds differently, so the hash is only compared where it was recorded.
constexpr const char* kRecordedOn = "OpenGL ES 3.2 Mesa 22.3.6 / llvmpipe (LLVM 15.0.6, 256 bits)";
constexpr uint64_t kRecordedHash = 0xd2576ba80220be07ull;

class TestSceneScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        renderer = app::CreateOffscreenRenderer(750, 1334, &error);
        if (!renderer) GTEST_SKIP() << error;
        if (!Fonts::Default()) GTEST_SKIP() << "no font at " << Fonts::Path();
        Time::Reset();
        ASSERT_NE(app::TestScene::Build(scene), nullptr);
        app::TestScene::BuildUI(ui);
    }
    Image Shot() {
        renderer->Render(scene, ui);
        const std::string file =
            (std::filesystem::temp_directory_path() / ("hc-testscene-" + std::to_string(::getpid()) + ".png")).string();
        std::string error;
        EXPECT_TRUE(renderer->SavePng(file, &error)) << error;
        Image img;
        EXPECT_TRUE(Image::Load(file, img, &error)) << error;
        // HC_TEST_OUTPUT=DIR keeps the picture for a look.
        if (const char* dir = std::getenv("HC_TEST_OUTPUT"))
            std::filesystem::copy_file(file, std::filesystem::path(dir) / "TestScene.png",
                                       std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(file);
        return img;
    }
    std::unique_ptr<Renderer> renderer;
    Scene scene;
    UIDrawList ui;
};

TEST_F(TestSceneScreenshotTest, PngShowsTheSceneAndTheTextWhereItWasPlaced) {
    const Image img = Shot();
    ASSERT_EQ(img.width, 750);
    ASSERT_EQ(img.height, 1334);
    std::set<uint32_t> colours;
    for (size_t i = 0; i < img.rgba.size(); i += 4 * 97)
        colours.insert(img.rgba[i] << 16 | img.rgba[i + 1] << 8 | img.rgba[i + 2]);
    EXPECT_GT(colours.size(), 100u) << "a lit scene, not a flat fill";

    // The text's own box, from the same layout the renderer draws.
    UITextCmd cmd;
    for (const UIDrawCmd& c : ui.Commands())
        if (c.kind == UIDrawCmd::Kind::Text && c.text.text == app::TestScene::kText) cmd = c.text;
    const TextBlock block = TextLayout::LayoutCommand(cmd);
    ASSERT_EQ(block.lines.size(), 1u);
    const int left = static_cast<int>(block.glyphs.front().x), right = static_cast<int>(left + block.lines[0].width);
    const int top = static_cast<int>(block.lines[0].top), bottom = static_cast<int>(top + block.lines[0].height);
    const auto white = [&](int x, int y) {
        const uint8_t* p = img.Pixel(x, y);
        return p[0] > 230 && p[1] > 230 && p[2] > 230;
    };
    int inside = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) inside += white(x, y);
    EXPECT_GT(inside, (right - left) * (bottom - top) / 12) << "white strokes of the characters";

    // The panel beside the text is plain panel colour: no stray text there.
    const UIRect panel = app::TestScene::kPanelRect;
    int outside = 0;
    for (int y = static_cast<int>(panel.y) + 30; y < static_cast<int>(panel.y + panel.h) - 30; ++y)
        for (int x = static_cast<int>(panel.x) + 30; x < left - 4; ++x) outside += white(x, y);
    EXPECT_EQ(outside, 0);
    EXPECT_GT(left - 4, static_cast<int>(panel.x) + 30);
}

TEST_F(TestSceneScreenshotTest, SamePixelsEveryRun) {
    const Image first = Shot();
    const Image second = Shot();
    ASSERT_EQ(first.rgba, second.rgba);
    const uint64_t hash = engine::fnv1a::Bytes(first.rgba.data(), first.rgba.size());
    if (renderer->Description() != kRecordedOn || kRecordedHash == 0) {
        std::printf("test scene hash 0x%016llx on %s\n", static_cast<unsigned long long>(hash),
                    renderer->Description().c_str());
        return;
    }
    EXPECT_EQ(hash, kRecordedHash) << "the test scene draws differently than it did when recorded";
}

}  // namespace
}  // namespace engine
