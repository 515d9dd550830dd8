// Kept shader binaries: the second renderer links every program from the file and draws the same
// pixels; a damaged file or one of another driver only means compiling again, and is mended.
#include "engine/render/ProgramCache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/shell/Shell.h"
#include "app/shell/TestScene.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/render/Signature.h"
#include "tests/engine/render/LogCapture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The file as a driver update leaves it: every entry whole (its signature right), but bytes the
// driver no longer takes.
void ReplaceBinariesWithForeignOnes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    for (size_t at = 8; at + 24 <= data.size();) {
        uint32_t length = 0;
        std::memcpy(&length, data.data() + at + 12, 4);
        char* bytes = data.data() + at + 24;
        for (uint32_t i = 0; i < length; ++i) bytes[i] = static_cast<char>(i * 7 + 1);
        Signature s;
        s.AddBytes(bytes, length);
        const uint64_t signature = s.Value();
        std::memcpy(data.data() + at + 16, &signature, 8);
        at += 24 + length;
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(data.data(), static_cast<std::streamsize>(data.size()));
}

class ProgramCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("hc-programs-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = (dir / "shaders.cache").string();
        ProgramCache::SetFile("");
        std::string error;
        auto probe = app::CreateOffscreenRenderer(8, 8, &error);
        if (!probe) GTEST_SKIP() << error;
        ASSERT_NE(app::TestScene::Build(scene), nullptr);
        app::TestScene::BuildUI(ui);
    }
    void TearDown() override {
        ProgramCache::SetFile("");
        fs::remove_all(dir);
    }
    // A new renderer (its programs built now) and the test scene drawn by it.
    std::vector<uint8_t> Draw() {
        std::string error;
        auto renderer = app::CreateOffscreenRenderer(160, 240, &error);
        EXPECT_NE(renderer, nullptr) << error;
        if (!renderer) return {};
        Time::Reset();
        renderer->Render(scene, ui);
        Image image;
        EXPECT_TRUE(renderer->ReadPixels(image));
        return image.rgba;
    }
    // The counts of programs built since `before`.
    static ProgramCache::Counts Since(const ProgramCache::Counts& before) {
        const ProgramCache::Counts now = ProgramCache::Used();
        return {now.loaded - before.loaded, now.compiled - before.compiled};
    }
    fs::path dir;
    std::string file;
    Scene scene;
    UIDrawList ui;
};

TEST_F(ProgramCacheTest, KeptProgramsLinkFromTheFileAndDrawTheSame) {
    const std::vector<uint8_t> plain = Draw();
    ASSERT_FALSE(plain.empty());

    ProgramCache::SetFile(file);
    ProgramCache::Counts before = ProgramCache::Used();
    EXPECT_EQ(Draw(), plain);
    const ProgramCache::Counts first = Since(before);
    EXPECT_EQ(first.loaded, 0);
    EXPECT_GT(first.compiled, 0);
    ASSERT_TRUE(fs::exists(file));
    EXPECT_FALSE(fs::exists(file + ".new"));

    // A later run: every program from the file, none compiled.
    ProgramCache::SetFile("");
    ProgramCache::SetFile(file);
    before = ProgramCache::Used();
    EXPECT_EQ(Draw(), plain);
    EXPECT_EQ(Since(before).loaded, first.compiled);
    EXPECT_EQ(Since(before).compiled, 0);
}

TEST_F(ProgramCacheTest, ADamagedFileIsCompiledAgainAndWrittenAnew) {
    ProgramCache::SetFile(file);
    const std::vector<uint8_t> plain = Draw();
    const int programs = ProgramCache::Used().compiled;
    const auto size = fs::file_size(file);

    struct Damage {
        const char* what;
        std::function<void()> apply;
        bool logged;  // the file itself is broken (not just refused by the driver)
    };
    const std::vector<Damage> damages = {
        {"cut short", [&] { fs::resize_file(file, size / 2); }, true},
        {"a byte changed in a binary",
         [&] {
             std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(static_cast<std::streamoff>(size - 10));
             f.put('\x5a');
         },
         true},
        {"not a cache at all", [&] { std::ofstream(file, std::ios::trunc) << "hello"; }, true},
        {"empty", [&] { std::ofstream(file, std::ios::trunc); }, true},
        {"binaries of another driver", [&] { ReplaceBinariesWithForeignOnes(file); }, false},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        d.apply();
        ProgramCache::SetFile("");
        ProgramCache::SetFile(file);
        testing::LogCapture log;
        const ProgramCache::Counts before = ProgramCache::Used();
        EXPECT_EQ(Draw(), plain);
        EXPECT_EQ(Since(before).compiled, programs);
        EXPECT_EQ(Since(before).loaded, 0);
        EXPECT_EQ(log.Contains("shader cache " + file + " is damaged"), d.logged);
        EXPECT_EQ(fs::file_size(file), size) << "written whole again";
    }
}

}  // namespace
}  // namespace engine
