/*
 * Builds a small scene from a template with a UI laid over it, and can run both in the desktop
 * window. RunDesktop calls Build once, then hands the shell callbacks that advance the
 * application, turn the figure and refill the UI list through BuildUI. The panel's sprite is
 * computed in code and shared through the sprite library by name.
 */
#include "app/shell/TestScene.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/ReferenceScreen.h"
#include "engine/input/Input.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/res/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace app {
namespace {

constexpr const char* kPanelSprite = "TestScene/RoundedPanel";

// A white rounded rectangle with soft edges, drawn at load like the UI's own panels.
engine::SpriteId PanelSprite() {
    // BuildUI asks for the sprite on each call, so the pixels are computed only while the library
    // has none by this name.
    if (engine::SpriteId id = engine::SpriteLibrary::Find(kPanelSprite)) return id;
    constexpr int kSize = 64;
    constexpr float kRadius = 20.0f;
    std::vector<uint8_t> rgba(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Distance is taken from the nearest point of the inner square 20 to 44: pixel (0,0)
            // lies 27.6 away and gets alpha 0, (5,6) lies 19.8 away and gets about 0.69, (0,32)
            // gets 1.
            const float cx = std::clamp(x + 0.5f, kRadius, kSize - kRadius);
            const float cy = std::clamp(y + 0.5f, kRadius, kSize - kRadius);
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            const float a = std::clamp(kRadius - d + 0.5f, 0.0f, 1.0f);
            uint8_t* p = &rgba[(static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(a * 255.0f);
        }
    }
    return engine::SpriteLibrary::Register(kPanelSprite, kSize, kSize, rgba.data(), kRadius);
}

}  // namespace

engine::Node* TestScene::Build(engine::Scene& scene) {
    engine::RegisterRenderComponents();
    auto t = engine::Resources::LoadTemplate(kTemplate);
    if (!t) return nullptr;
    return t->Instantiate(scene, nullptr,
                          [](const std::string& path) { return engine::Resources::LoadTemplate(path); });
}

void TestScene::BuildUI(engine::UIDrawList& list) {
    list.canvasSize = engine::ReferenceSize();
    engine::UIQuadCmd panel;
    panel.rect = kPanelRect;
    panel.color = {0.12f, 0.16f, 0.28f, 0.85f};
    panel.sprite = PanelSprite();
    panel.type = engine::ImageType::Sliced;
    // Equal to the sprite's corner radius, so slicing stretches the straight parts and leaves the
    // round corners in shape.
    panel.border = 20.0f;
    list.AddQuad(panel);

    engine::UITextCmd text;
    text.rect = kTextRect;
    text.text = kText;
    text.fontSize = kFontSize;
    text.color = {1.0f, 1.0f, 1.0f, 1.0f};
    text.align = engine::TextAlign::MiddleCenter;
    text.outline = true;
    text.outlineColor = {0.05f, 0.05f, 0.1f, 1.0f};
    list.AddText(text);

    engine::UIQuadCmd badge;
    badge.rect = {560.0f, 1120.0f, 140.0f, 140.0f};
    badge.color = {1.0f, 0.8f, 0.2f, 1.0f};
    badge.type = engine::ImageType::Filled;
    badge.fillMethod = engine::FillMethod::Radial360;
    // 0.7 of the full circle is a sector of 252 degrees.
    badge.fillAmount = 0.7f;
    list.AddQuad(badge);

    engine::UITextCmd label;
    label.rect = {40.0f, 1150.0f, 480.0f, 80.0f};
    label.text = "金币 <color=#ffd94a><b>1.25万</b></color>";
    label.fontSize = 40.0f;
    label.align = engine::TextAlign::MiddleLeft;
    label.outline = true;
    list.AddText(label);
}

int TestScene::RunDesktop(const ShellOptions& options) {
    engine::Scene scene;
    engine::Scene::SetCurrent(&scene);
    if (!Build(scene)) return 1;
    engine::Application application(scene);
    ShellCallbacks callbacks;
    // The turn scales with dt, 30 degrees a second, so a full turn takes 12 seconds at any frame
    // rate.
    callbacks.frame = [&](float dt) {
        engine::Input::BeginFrame();
        application.Frame(dt);
        // The figure turns so that resizing and light can be judged from every side.
        if (engine::Node* hero = scene.FindNode("Hero"))
            hero->SetLocalEulerAngles(hero->LocalEulerAngles() + glm::vec3(0.0f, 30.0f * dt, 0.0f));
    };
    callbacks.buildUI = [](engine::UIDrawList& list) { BuildUI(list); };
    callbacks.scene = [&]() { return &scene; };
    // Focus changes are ignored here; only minimising and restoring reach the application.
    callbacks.window = [&](engine::WindowEvent event) {
        if (event == engine::WindowEvent::Minimised) application.NotifyBackground();
        if (event == engine::WindowEvent::Restored) application.NotifyForeground();
    };
    callbacks.quit = [&]() { application.NotifyQuit(); };
    // The qualifier is needed: a plain RunDesktop would find this class's own method. The call
    // blocks until the loop ends, so the locals the callbacks refer to outlive their use.
    const int code = app::RunDesktop(options, callbacks);
    engine::Scene::SetCurrent(nullptr);
    return code;
}

}  // namespace app
