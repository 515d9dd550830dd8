// CPU time of a frame on the offscreen GL renderer at the reference size: 30 lit figures of about
// 300 triangles on a ground plane, under a full UI screen of 200 quads and 40 text runs. On a
// machine without a GPU the rasteriser is the CPU too (Mesa's llvmpipe; LP_NUM_THREADS sets its
// threads), so the wall time per frame is the figure to watch. Goal: under 4 ms with 4 threads.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shell/Shell.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshPart.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

void AddPart(Scene& scene, Node* parent, Primitive mesh, glm::vec3 pos, glm::vec3 scale, glm::vec4 color) {
    Node* n = scene.CreateNode("part", parent);
    n->SetLocalPosition(pos);
    n->SetLocalScale(scale);
    MeshPart* p = n->AddComponent<MeshPart>();
    p->mesh = mesh;
    p->color = color;
}

// A figure the size and make of a field role: head, torso, arms, legs and a hat.
void AddFigure(Scene& scene, glm::vec3 at, float hue) {
    Node* root = scene.CreateNode("figure");
    root->SetPosition(at);
    const glm::vec4 body(0.5f + 0.5f * hue, 0.4f, 1.0f - hue, 1.0f);
    AddPart(scene, root, Primitive::Sphere, {0, 1.7f, 0}, glm::vec3(0.6f), {1.0f, 0.85f, 0.7f, 1});
    AddPart(scene, root, Primitive::Box, {0, 1.0f, 0}, {0.7f, 0.8f, 0.45f}, body);
    AddPart(scene, root, Primitive::Box, {-0.5f, 1.0f, 0}, {0.2f, 0.7f, 0.2f}, body);
    AddPart(scene, root, Primitive::Box, {0.5f, 1.0f, 0}, {0.2f, 0.7f, 0.2f}, body);
    AddPart(scene, root, Primitive::Box, {-0.18f, 0.3f, 0}, {0.25f, 0.6f, 0.25f}, {0.3f, 0.25f, 0.2f, 1});
    AddPart(scene, root, Primitive::Box, {0.18f, 0.3f, 0}, {0.25f, 0.6f, 0.25f}, {0.3f, 0.25f, 0.2f, 1});
    AddPart(scene, root, Primitive::Cone, {0, 2.15f, 0}, {0.6f, 0.4f, 0.6f}, {0.9f, 0.8f, 0.1f, 1});
}

size_t FigureTriangles() {
    return PrimitiveMeshes::Get(Primitive::Sphere).TriangleCount() +
           5 * PrimitiveMeshes::Get(Primitive::Box).TriangleCount() +
           PrimitiveMeshes::Get(Primitive::Cone).TriangleCount();
}

void BuildField(Scene& scene) {
    Node* cam = scene.CreateNode("Main Camera");
    cam->SetPosition({0, 15.8f, -17.2f});
    cam->SetEulerAngles({40, 0, 0});
    cam->AddComponent<Camera>();
    scene.CreateNode("Sun")->AddComponent<Light>()->GetNode()->SetEulerAngles({50, -30, 0});
    AddPart(scene, nullptr, Primitive::Plane, {0, 0, 0}, {40, 1, 40}, {0.5f, 0.75f, 0.4f, 1});
    for (int i = 0; i < 30; ++i) {
        const float angle = static_cast<float>(i) / 30.0f * 6.2831853f;
        AddFigure(scene, {std::cos(angle) * 7.0f, 0, std::sin(angle) * 7.0f}, static_cast<float>(i) / 30.0f);
    }
}

SpriteId Panel() {
    std::vector<uint8_t> px(48 * 48 * 4, 255);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const bool corner = (x < 8 || x >= 40) && (y < 8 || y >= 40);
            px[(static_cast<size_t>(y) * 48 + static_cast<size_t>(x)) * 4 + 3] = corner ? 0 : 255;
        }
    return SpriteLibrary::Register("bench/panel", 48, 48, px.data(), 12.0f);
}

SpriteId Icon() {
    std::vector<uint8_t> px(24 * 24 * 4, 200);
    return SpriteLibrary::Register("bench/icon", 24, 24, px.data());
}

// A screen like the shop: a dimming backdrop, rows of sliced cards, each with an icon drawn at its
// own size (sprites drawn scaled make the rasteriser filter: about half as much again), cooldown
// sweeps, labels and prices.
void BuildUI(UIDrawList& ui) {
    ui.canvasSize = {750, 1334};
    const SpriteId panel = Panel(), icon = Icon();
    UIQuadCmd back;
    back.rect = {0, 0, 750, 1334};
    back.color = {0.1f, 0.12f, 0.2f, 0.6f};
    ui.AddQuad(back);
    int texts = 0;
    for (int i = 1; i < 200; ++i) {
        UIQuadCmd q;
        const int col = i % 5, row = i / 5;
        q.rect = {15.0f + col * 146.0f, 20.0f + row * 32.5f, 136.0f, 28.0f};
        q.color = {0.9f, 0.7f + 0.05f * (i % 4), 0.4f, 0.95f};
        if (i % 3 != 0) {
            q.sprite = panel;
            q.type = ImageType::Sliced;
            q.border = 12.0f;
        } else if (i % 2 == 0) {
            q.sprite = icon;
            q.rect = {q.rect.x + 2.0f, q.rect.y + 2.0f, 24.0f, 24.0f};
        } else {
            q.type = ImageType::Filled;
            q.fillMethod = FillMethod::Radial360;
            q.fillAmount = 0.6f;
            q.color.a = 0.5f;
        }
        ui.AddQuad(q);
        if (i % 5 == 0 && texts < 40) {
            UITextCmd t;
            t.rect = {15.0f + col * 146.0f, q.rect.y - 4.0f, 700.0f, 36.0f};
            t.text = texts % 2 ? "第" + std::to_string(texts) + "关 <color=#ffd94a>1.25万</color>"
                               : "合成英雄 Lv." + std::to_string(texts);
            t.fontSize = 26.0f;
            t.align = TextAlign::MiddleLeft;
            t.outline = texts % 3 == 0;
            ui.AddText(t);
            ++texts;
        }
    }
}

struct Fixture {
    std::unique_ptr<Renderer> renderer;
    Scene scene;
    UIDrawList ui;
    std::string error;
    Fixture(bool scene3d, bool ui2d) {
        renderer = app::CreateOffscreenRenderer(750, 1334, &error);
        if (scene3d) BuildField(scene);
        if (ui2d) BuildUI(ui);
    }
};

void Frame(benchmark::State& state, bool scene3d, bool ui2d) {
    Fixture f(scene3d, ui2d);
    if (!f.renderer) {
        state.SkipWithError(f.error.c_str());
        return;
    }
    // Warm-up: shaders, glyphs and pages uploaded once, as on the first frame of a game.
    f.renderer->Render(f.scene, f.ui);
    f.renderer->Finish();
    for (auto _ : state) {
        Time::BeginFrame(1.0f / 60.0f);
        f.renderer->Render(f.scene, f.ui);
        f.renderer->Finish();
    }
    const RenderStats s = f.renderer->LastFrameStats();
    state.counters["draws"] = s.drawCalls;
    state.counters["uiDraws"] = s.uiDrawCalls;
    state.counters["triangles"] = s.triangles;
    state.counters["figureTris"] = static_cast<double>(FigureTriangles());
}

void BM_RenderFrame(benchmark::State& state) { Frame(state, true, true); }
void BM_RenderSceneOnly(benchmark::State& state) { Frame(state, true, false); }
void BM_RenderUIOnly(benchmark::State& state) { Frame(state, false, true); }
void BM_RenderEmpty(benchmark::State& state) { Frame(state, false, false); }  // clear and finish only

// Wall time is the frame time. The CPU column is this thread's time (building and submitting the
// frame) unless the name says process_time: then it adds the rasteriser's threads.
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderFrame)
    ->Name("BM_RenderFrame/processCpu")
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_RenderSceneOnly)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_RenderUIOnly)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_RenderEmpty)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
