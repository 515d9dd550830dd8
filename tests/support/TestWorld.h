#pragma once
// A fresh world for one test: a scene made current, reset clocks, an empty message bus, reset
// manager singletons and an in-memory preference store. Frame() runs one frame of the real loop.
#include <memory>

#include "engine/app/Application.h"
#include "engine/scene/Scene.h"

namespace testing_support {

class TestWorld {
public:
    TestWorld();
    ~TestWorld();

    engine::Scene& scene() { return *scene_; }
    engine::Application& app() { return *app_; }
    void Frame(float dt = 1.0f / 60.0f);
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }

private:
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<engine::Application> app_;
};

}  // namespace testing_support
