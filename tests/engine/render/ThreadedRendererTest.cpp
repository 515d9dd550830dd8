// The threaded renderer against the GL renderer drawing on the calling thread: the same frames
// give the same bytes, however the scene and the UI change between them and while a draw is still
// running; a frame in flight survives the renderer's end; a context that cannot move leaves the
// GL renderer drawing where it was. Skips when no offscreen GL context can be made.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/SdlGLSurface.h"
#include "app/shell/Shell.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshPart.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/ThreadedRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/engine/render/RenderFixtures.h"

namespace engine {
namespace {

constexpr int kW = 180, kH = 320;

// A field with a static ground, parts that move, a render-group preview the UI may show, a
// label and a sprite.
struct Field {
    Scene scene;
    UIDrawList ui;
    Camera* camera = nullptr;
    Camera* preview = nullptr;
    Node* runner = nullptr;
    Node* model = nullptr;
    std::string label = "金币 100";
    bool previewShown = false;
    SpriteId sprite = 0;

    Field() {
        Node* cam = scene.CreateNode("camera");
        cam->SetPosition({0, 0, -6});
        camera = cam->AddComponent<Camera>();
        camera->clearColor = {0.1f, 0.2f, 0.3f, 1};
        scene.CreateNode("sun")->AddComponent<Light>()->ambient = {0.3f, 0.3f, 0.3f, 1};
        testing::AddStaticFloor(scene);
        runner = Part(scene.CreateNode("runner"), Primitive::Sphere, {1, 0, 0, 1});
        runner->SetPosition({-1, 0, 0});
        runner->SetLocalScale(glm::vec3(0.6f));

        Node* group = scene.CreateNode("preview group");
        group->SetPosition({100, 0, 0});
        model = Part(group->AddChild("model"), Primitive::Box, {1, 0.5f, 0, 1});
        Node* pv = group->AddChild("preview camera");
        pv->SetLocalPosition({0, 0, -3});
        preview = testing::AddPreviewCamera(pv);
        preview->SetRenderRoot(group);
    }
    ~Field() { RenderTextures::Release(preview->targetTexture); }

    static Node* Part(Node* node, Primitive mesh, glm::vec4 color) {
        MeshPart* p = node->AddComponent<MeshPart>();
        p->mesh = mesh;
        p->color = color;
        return node;
    }

    void Layout() {
        ui.Clear();
        ui.canvasSize = {750, 1334};
        testing::AddDimBand(ui, 200, 0.5f);
        testing::AddLabel(ui, label);
        if (sprite) {
            UIQuadCmd q;
            q.rect = {500, 40, 120, 120};
            q.sprite = sprite;
            ui.AddQuad(q);
        }
        if (previewShown) testing::AddTextureQuad(ui, preview->targetTexture, {40, 300, 300, 300});
    }
};

std::unique_ptr<Renderer> Offscreen(bool threaded, std::string* error) {
    return app::CreateOffscreenRenderer(kW, kH, error, threaded);
}

Image Read(Renderer& r) {
    Image image;
    EXPECT_TRUE(r.ReadPixels(image));
    return image;
}

TEST(ThreadedRendererTest, DrawsTheSameFramesAsTheSingleThreadedRenderer) {
    std::string error;
    auto single = Offscreen(false, &error);
    if (!single) GTEST_SKIP() << error;
    auto threaded = Offscreen(true, &error);
    ASSERT_TRUE(threaded) << error;
    ASSERT_NE(dynamic_cast<ThreadedRenderer*>(threaded.get()), nullptr) << "the context moved";
    Time::Reset();
    Field field;
    const auto frame = [&](Renderer& r) {
        field.Layout();
        r.Render(field.scene, field.ui);
    };

    std::vector<uint8_t> red(40 * 40 * 4, 255);
    for (size_t i = 1; i < red.size(); i += 4) red[i] = red[i + 1] = 0;
    // Each step changes the field, then both renderers draw; `inFlight` steps draw a second
    // frame on the threaded renderer before anything is read, so the change lands while the
    // draw of the one before may still run.
    struct Step {
        const char* what;
        std::function<void()> change;
        bool inFlight;
    };
    const std::vector<Step> steps = {
        {"the first frame", [] {}, false},
        {"the view holds still", [] {}, false},
        {"a part moves",
         [&] {
             field.runner->SetPosition({-0.6f, 0.2f, 0});
         },
         true},
        {"a text changes", [&] { field.label = "金币 101 万"; }, true},
        {"a preview is shown", [&] { field.previewShown = true; }, false},
        {"its model turns",
         [&] {
             field.model->SetLocalEulerAngles({0, 35, 0});
         },
         true},
        {"a sprite comes", [&] { field.sprite = SpriteLibrary::Register("test/threaded-red", 40, 40, red.data()); },
         true},
        {"the preview is hidden", [&] { field.previewShown = false; }, false},
        {"the preview is shown again", [&] { field.previewShown = true; }, true},
        {"a part leaves the view",
         [&] {
             field.runner->SetPosition({-30, 0, 0});
         },
         false},
    };
    for (const Step& step : steps) {
        step.change();
        frame(*single);
        const Image expected = Read(*single);
        frame(*threaded);
        if (step.inFlight) {
            threaded->Present();
            field.runner->SetPosition(field.runner->Position());  // the game moves on meanwhile
            frame(*threaded);
        }
        const Image got = Read(*threaded);
        EXPECT_TRUE(expected.rgba == got.rgba) << step.what;
        if (!step.inFlight) {
            // The stats are those of the last frame drawn, the same work on either renderer.
            EXPECT_EQ(threaded->LastFrameStats().triangles, single->LastFrameStats().triangles) << step.what;
            EXPECT_EQ(threaded->LastFrameStats().cameras, single->LastFrameStats().cameras) << step.what;
        }
        threaded->Present();
    }

    // A resize between frames, and a screenshot between two frames in flight.
    single->Resize(120, 200);
    threaded->Resize(120, 200);
    EXPECT_EQ(threaded->Width(), 120);
    field.label = "小一点";
    frame(*single);
    frame(*threaded);
    Image expected = Read(*single), got = Read(*threaded);
    EXPECT_EQ(got.width, 120);
    EXPECT_TRUE(expected.rgba == got.rgba) << "after a resize";
    field.runner->SetPosition({0.5f, -0.3f, 0});
    frame(*single);
    frame(*threaded);
    threaded->Present();
    expected = Read(*single);
    got = Read(*threaded);
    EXPECT_TRUE(expected.rgba == got.rgba) << "the screenshot between frames";
}

TEST(ThreadedRendererTest, EndsWithAFrameInFlightAndHandsTheContextBack) {
    std::string error;
    auto threaded = Offscreen(true, &error);
    if (!threaded) GTEST_SKIP() << error;
    Field field;
    field.previewShown = true;
    for (int i = 0; i < 3; ++i) {
        field.runner->SetPosition({-1.0f + 0.2f * static_cast<float>(i), 0, 0});
        field.Layout();
        threaded->Render(field.scene, field.ui);
        threaded->Present();
    }
    threaded->Render(field.scene, field.ui);
    threaded.reset();  // the last frame is still drawing

    auto again = Offscreen(true, &error);
    ASSERT_TRUE(again) << error;
    again->Render(field.scene, field.ui);
    Image image = Read(*again);
    EXPECT_EQ(image.width, kW);
}

// Wraps the offscreen surface and refuses one step of the move.
class StuckSurface : public GLSurface {
public:
    StuckSurface(std::unique_ptr<app::SdlGLSurface> real, bool refuseRelease)
        : real_(std::move(real)), refuseRelease_(refuseRelease) {}
    void MakeCurrent() override { real_->MakeCurrent(); }
    void Present() override { real_->Present(); }
    bool Offscreen() const override { return true; }
    bool ReleaseCurrent() override { return !refuseRelease_ && real_->ReleaseCurrent(); }
    // The thread's take fails; the take back on the first thread goes through.
    bool TakeCurrent() override {
        if (!refuseRelease_ && !refusedTake_) {
            refusedTake_ = true;
            return false;
        }
        return real_->TakeCurrent();
    }

private:
    std::unique_ptr<app::SdlGLSurface> real_;
    bool refuseRelease_;
    bool refusedTake_ = false;
};

TEST(ThreadedRendererTest, AContextThatCannotMoveKeepsDrawingOnTheCallingThread) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    for (const bool refuseRelease : {true, false}) {
        std::string error;
        auto real = app::SdlGLSurface::Create("stuck", 16, 16, SDL_WINDOW_HIDDEN, true, &error);
        if (!real) GTEST_SKIP() << error;
        auto gl = GLRenderer::Create(std::make_unique<StuckSurface>(std::move(real), refuseRelease), kW, kH, &error);
        ASSERT_TRUE(gl) << error;
        const GLRenderer* raw = gl.get();
        std::vector<std::string> lines;
        const int hook = Log::AddHook([&](LogLevel, const std::string& line) { lines.push_back(line); });
        auto renderer = ThreadedRenderer::Create(std::move(gl));
        Log::RemoveHook(hook);
        EXPECT_EQ(renderer.get(), raw) << "refusing the " << (refuseRelease ? "release" : "take");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("drawing on the main thread"), std::string::npos) << lines[0];
        Field field;
        field.Layout();
        renderer->Render(field.scene, field.ui);
        const Image image = Read(*renderer);
        EXPECT_EQ(image.width, kW);
        EXPECT_GT(renderer->LastFrameStats().triangles, 0);
    }
}

}  // namespace
}  // namespace engine
