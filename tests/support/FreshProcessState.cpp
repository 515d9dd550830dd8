// Every test starts with what a fresh process has, as it does when ctest runs it alone: no
// component type and no form registered, the reference screen size, and the random streams where
// they stood before the first test drew from them. A test that opens the whole game's forms must
// not make another test's missing form appear, nor a window's size move another test's touches,
// nor another test's draws move where a role drops.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/BattleRandom.h"
#include "game/ui/UIFormRegistry.h"

namespace {

class FreshProcessState : public ::testing::EmptyTestEventListener {
    void OnTestProgramStart(const ::testing::UnitTest&) override {
        global_ = engine::Random::Global();
        battle_ = game::BattleRandom();
    }
    void OnTestStart(const ::testing::TestInfo&) override {
        engine::ComponentRegistry::Clear();
        game::UIFormRegistry::Clear();
        engine::Screen::SetSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
        if (global_) engine::Random::Global() = *global_;
        if (battle_) game::BattleRandom() = *battle_;
    }

    std::optional<engine::Random> global_, battle_;
};

// Installed before main runs the tests; gtest owns the listener from here on.
[[maybe_unused]] const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessState);
    return true;
}();

}  // namespace
