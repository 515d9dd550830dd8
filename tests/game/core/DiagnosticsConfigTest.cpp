#include "game/core/DiagnosticsConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Paths.h"
#include "engine/scene/Node.h"
#include "tests/support/TestWorld.h"

namespace game::HelperTools {
namespace {

// A data folder of its own holding the given switch file (none when `text` is empty).
class DiagnosticsConfig : public ::testing::Test {
protected:
    void UseSwitchFile(const std::string& text) {
        dir_ = std::filesystem::temp_directory_path() / ("hc-diag-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        if (!text.empty()) std::ofstream(dir_ / "config.txt") << text;
        engine::Paths::SetDataDir(dir_.string());
        Config::ResetForTests();
    }
    void TearDown() override {
        engine::Paths::SetDataDir("");
        Config::ResetForTests();
        std::filesystem::remove_all(dir_);
    }
    testing_support::TestWorld world;
    std::filesystem::path dir_;
};

TEST_F(DiagnosticsConfig, SwitchesAddOnlyWhatTheFileTurnsOn) {
    struct Case {
        const char* file;
        bool fps, log;
    };
    const Case cases[] = {
        {R"({"fps": true, "log": false})", true, false},
        {R"({"fps": false, "log": true})", false, true},
        {"", false, false},           // no switch file: both aids stay off
        {"{not json", false, false},  // a broken one too, with an error line naming it
    };
    for (const Case& c : cases) {
        UseSwitchFile(c.file);
        engine::Node* node = world.scene().CreateNode(std::string("cfg ") + c.file);
        node->AddComponent<Config>();
        world.Frame();
        EXPECT_EQ(node->GetComponent<FPSManager>() != nullptr, c.fps) << c.file;
        EXPECT_EQ(node->GetComponent<FileLog>() != nullptr, c.log) << c.file;
        world.scene().DestroyImmediate(node);
    }
}

TEST_F(DiagnosticsConfig, OnlyTheFirstConfigActs) {
    UseSwitchFile(R"({"fps": true, "log": false})");
    engine::Node* first = world.scene().CreateNode("first");
    engine::Node* second = world.scene().CreateNode("second");
    first->AddComponent<Config>();
    second->AddComponent<Config>();
    world.Frame();
    EXPECT_NE(first->GetComponent<FPSManager>(), nullptr);
    EXPECT_EQ(second->GetComponent<FPSManager>(), nullptr);
    world.Frames(40);
    // Frames counted over just past half a second: about 60, a frame or two high.
    EXPECT_NEAR(FPSManager::Active()->fps, 60.0f, 3.0f);
    EXPECT_EQ(FPSManager::Active()->Label().rfind("FPS:", 0), 0u);
}

}  // namespace
}  // namespace game::HelperTools
