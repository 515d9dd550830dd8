/*
 * Resets the process-wide state that tests share, both before a world is built and after it is
 * torn down, so neither an earlier test nor this one leaks into the next.
 */
#include "tests/support/TestWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavWorld.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "game/core/GameServices.h"
#include "game/core/MessageCenter.h"
#include "game/core/Singleton.h"

namespace testing_support {

TestWorld::TestWorld() {
    engine::Log::SetEcho(false);
    engine::Time::Reset();
    engine::NavWorld::Instance().Clear();
    game::MessageCenter::ClearAllListener();
    game::SingletonRegistry::ResetAll();
    game::GameServices::Reset();
    engine::Prefs::Install(std::make_unique<engine::MemoryPrefStore>());
    scene_ = std::make_unique<engine::Scene>();
    engine::Scene::SetCurrent(scene_.get());
    app_ = std::make_unique<engine::Application>(*scene_);
}

// The application holds a reference to the scene, so it goes first. Singletons, listeners and
// services are reset only after the scene's destruction.
TestWorld::~TestWorld() {
    app_.reset();
    scene_.reset();
    engine::Scene::SetCurrent(nullptr);
    engine::NavWorld::Instance().Clear();
    game::SingletonRegistry::ResetAll();
    game::MessageCenter::ClearAllListener();
    game::GameServices::Reset();
    engine::Time::Reset();
}

void TestWorld::Frame(float dt) { app_->Frame(dt); }

}  // namespace testing_support
