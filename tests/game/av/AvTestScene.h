#pragma once
// A scene with every component the models and effects name registered, stepped frame by frame
// by the game's frame driver. Shared by the effect and model tests.
#include "engine/anim/AnimComponents.h"
#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/render/MeshPart.h"
#include "engine/res/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "game/av/AvEffectComponents.h"

namespace game::test {

class AvTestScene {
public:
    AvTestScene() {
        engine::ComponentRegistry::Register<engine::MeshPart>("MeshPart");
        engine::RegisterAnimComponents();
        RegisterAvEffectComponents();
        engine::Time::Reset();
        engine::Scene::SetCurrent(&scene);
    }
    ~AvTestScene() {
        engine::Time::Reset();
        engine::Scene::SetCurrent(nullptr);
    }

    void Step(float dt) { app.Frame(dt); }
    void Run(float seconds, float dt = 0.02f) {
        for (float t = 0.0f; t < seconds - 1e-6f; t += dt) Step(dt);
    }

    engine::Scene scene;
    engine::Application app{scene};
};

}  // namespace game::test
