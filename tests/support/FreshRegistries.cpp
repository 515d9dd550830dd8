// Every test starts knowing no component type and no form, as it does when ctest runs it alone:
// a test that opens the whole game's forms must not make another test's missing form appear.
#include <gtest/gtest.h>

#include "engine/scene/ComponentRegistry.h"
#include "game/ui/UIFormRegistry.h"

namespace {

class FreshRegistries : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        engine::ComponentRegistry::Clear();
        game::UIFormRegistry::Clear();
    }
};

// Installed before main runs the tests; gtest owns the listener from here on.
[[maybe_unused]] const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshRegistries);
    return true;
}();

}  // namespace
