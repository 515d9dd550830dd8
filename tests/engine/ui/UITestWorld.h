#pragma once
// A scene with the UI components registered, fresh clocks, input and tweens, stepped by the
// game's own frame driver (engine::Application). Taps and drags go through engine::Input, as the
// runner's do.
#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"

namespace engine::ui::testing {

class UITestWorld {
public:
    UITestWorld() {
        Log::SetEcho(false);
        Scene::SetCurrent(&scene);
        Time::Reset();
        Input::Reset();
        tween::KillAll();
        EventSystem::Current().Reset();
        Screen::SetSize(750, 1334);
        RegisterUIComponents();
    }
    ~UITestWorld() {
        tween::KillAll();
        EventSystem::Current().Reset();
        Input::Reset();
        Time::Reset();
        Time::SetTimeScale(1.0f);
        Screen::SetSize(750, 1334);
    }

    // A node tree from template JSON text, as a new root of the scene.
    Node* Build(const std::string& json) {
        std::string error;
        auto t = Template::Parse(json, "test template", &error);
        EXPECT_TRUE(t) << error;
        if (!t) return nullptr;
        Node* n = t->Instantiate(scene, nullptr, nullptr);
        n->SetName(t->RootName());
        return n;
    }

    void Frame(float dt = 1.0f / 60.0f) { app.Frame(dt); }
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    void Seconds(float s, float dt = 1.0f / 60.0f) { Frames(static_cast<int>(s / dt + 0.5f), dt); }

    // Screen pixels, top-left origin, as Input takes them.
    void Tap(glm::vec2 p) {
        Input::PushPointer({PointerEvent::Type::Down, p, 0});
        Input::PushPointer({PointerEvent::Type::Up, p, 0});
        Frame();
    }
    // A finger moving from a to b over `steps` frames, then lifted.
    void Drag(glm::vec2 a, glm::vec2 b, int steps = 10) {
        Input::PushPointer({PointerEvent::Type::Down, a, 0});
        Frame();
        for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            Input::PushPointer({PointerEvent::Type::Move, a + (b - a) * t, 0});
            Frame();
        }
        Input::PushPointer({PointerEvent::Type::Up, b, 0});
        Frame();
    }

    Scene scene;
    Application app{scene};
};

}  // namespace engine::ui::testing
