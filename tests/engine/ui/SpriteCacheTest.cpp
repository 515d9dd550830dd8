// The sprite cache: a sprite painted in one run is read back in the next instead of painted, a
// cache of other painters is never shown, and any damage to the file only means painting again.
#include "engine/ui/SpriteCache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
namespace {

namespace fs = std::filesystem;

// Fills the bytes with a run that counts up from shade and wraps at 256, so a test can build the
// expected pixels again instead of keeping them. Picture(3, 2, 10) holds 24 bytes, 10 to 33; a
// shifted or swapped byte shows up in a comparison.
SpriteImage Picture(int width, int height, uint8_t shade, float border = 0.0f) {
    SpriteImage image;
    image.width = width;
    image.height = height;
    image.border = border;
    image.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = static_cast<uint8_t>(shade + i);
    return image;
}

// The last argument is a mask, not a bit number: 0x40 flips bit 6. The length stays the same, and
// a position past the end returns the bytes unchanged.
std::string Flip(std::string bytes, size_t at, unsigned bit) {
    std::vector<char> v(bytes.begin(), bytes.end());
    if (at < v.size()) v[at] = static_cast<char>(static_cast<unsigned char>(v[at]) ^ bit);
    return {v.begin(), v.end()};
}

class SpriteCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test processes that run side by side out of each
        // other's files.
        dir = fs::temp_directory_path() / ("hc_sprites_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed may have left a directory of the same name; its cache would make
        // the first Load succeed when it should not.
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = (dir / "sprites.cache").string();
    }
    void TearDown() override {
        // The store set by a test is a local of its body and is already destroyed here, so
        // SpriteSource must stop pointing at it before another test asks for a sprite.
        SpriteSource::SetStore(nullptr);
        fs::remove_all(dir);
    }
    // A cache file of two sprites, as an earlier run leaves it.
    void WriteTwo(uint64_t key = 7) {
        SpriteCache cache(file, key);
        cache.Keep("a", Picture(3, 2, 10, 1.5f));
        cache.Keep("b", Picture(4, 4, 90));
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(cache.Save());
    }
    std::string Bytes() const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void SetBytes(const std::string& bytes) const {
        // Truncating matters for the shortened cases: without it the tail of the longer file would
        // remain and nothing would be cut.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    fs::path dir;
    std::string file;
};

TEST_F(SpriteCacheTest, ASpriteKeptInOneRunIsReadBackInTheNext) {
    WriteTwo();
    SpriteCache next(file, 7);
    SpriteImage a;
    ASSERT_TRUE(next.Load("a", a));
    const SpriteImage expected = Picture(3, 2, 10, 1.5f);
    EXPECT_EQ(a.width, 3);
    EXPECT_EQ(a.height, 2);
    EXPECT_FLOAT_EQ(a.border, 1.5f);
    EXPECT_EQ(a.rgba, expected.rgba);
    SpriteImage unknown;
    EXPECT_FALSE(next.Load("c", unknown));
    // Neither the hit on "a" nor the miss on "c" may mark the cache as changed.
    EXPECT_FALSE(next.Dirty()) << "reading writes nothing";

    // A later run adds a sprite: the file keeps the earlier ones too.
    next.Keep("c", Picture(2, 2, 5));
    ASSERT_TRUE(next.Save());
    SpriteCache third(file, 7);
    SpriteImage b, c;
    EXPECT_TRUE(third.Load("b", b));
    EXPECT_TRUE(third.Load("c", c));
    EXPECT_EQ(c.rgba, Picture(2, 2, 5).rgba);
}

TEST_F(SpriteCacheTest, ACacheOfOtherPaintersIsIgnoredAndReplaced) {
    WriteTwo(7);
    // The file was written with key 7. Opening it with key 8 stands for a run whose painters have
    // changed.
    SpriteCache changed(file, 8);
    SpriteImage a;
    EXPECT_FALSE(changed.Load("a", a)) << "a changed painter never shows the old picture";
    changed.Keep("a", Picture(3, 2, 200));
    ASSERT_TRUE(changed.Save());
    SpriteCache again(file, 8);
    SpriteImage b;
    // Only "a" was kept under key 8, so finding "b" would mean that Save had merged sprites of the
    // old key.
    EXPECT_FALSE(again.Load("b", b)) << "the old painters' sprites are not carried over";
    ASSERT_TRUE(again.Load("a", a));
    EXPECT_EQ(a.rgba, Picture(3, 2, 200).rgba);
}

TEST_F(SpriteCacheTest, DamageOnlyMeansPaintingAgain) {
    WriteTwo();
    const std::string good = Bytes();
    // "b" is 4 x 4 with four bytes a pixel, so its pixels are the last 64 bytes of the file.
    const size_t pixelsOfB = good.size() - 4 * 4 * 4;  // sprites are stored by name: "b" is last
    struct Case {
        const char* what;
        std::function<std::string(std::string)> damage;
        bool aReadable, bReadable;
    };
    // The flags say what must still load. Cutting three bytes off the end costs both sprites,
    // although only pixels of "b" are gone, while a changed pixel costs only its own sprite. That
    // last case turns byte 5 of "b" from 95 into 94, which leaves every size intact, so only a
    // check of the contents can notice it.
    const Case cases[] = {
        {"empty file", [](std::string) { return std::string(); }, false, false},
        {"not a cache", [](std::string) { return std::string("hello, this is not a sprite cache at all"); }, false,
         false},
        {"cut inside the index", [](std::string s) { return s.substr(0, 30); }, false, false},
        {"cut inside the pixels", [](std::string s) { return s.substr(0, s.size() - 3); }, false, false},
        {"a byte of the index changed", [](std::string s) { return Flip(std::move(s), 21, 0x40); }, false, false},
        {"a pixel of b changed", [pixelsOfB](std::string s) { return Flip(std::move(s), pixelsOfB + 5, 0x01); }, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the good bytes again, since the round before has saved a repaired
        // file.
        SetBytes(c.damage(good));
        SpriteCache cache(file, 7);
        SpriteImage a, b;
        EXPECT_EQ(cache.Load("a", a), c.aReadable);
        EXPECT_EQ(cache.Load("b", b), c.bReadable);
        if (!c.aReadable) {
            EXPECT_TRUE(a.rgba.empty()) << "nothing half-read is handed out";
        }
        // The run paints what it could not read; the file is whole again afterwards.
        if (!c.aReadable) cache.Keep("a", Picture(3, 2, 10, 1.5f));
        // In the last case only "b" is painted, so the "a" that healed finds below must have been
        // carried over from the damaged file by Save.
        if (!c.bReadable) cache.Keep("b", Picture(4, 4, 90));
        ASSERT_TRUE(cache.Save());
        SpriteCache healed(file, 7);
        EXPECT_TRUE(healed.Load("a", a));
        EXPECT_TRUE(healed.Load("b", b));
        EXPECT_EQ(b.rgba, Picture(4, 4, 90).rgba);
    }
}

TEST_F(SpriteCacheTest, AFileThatCannotBeWrittenIsNoError) {
    SpriteCache cache((dir / "no such folder" / "sprites.cache").string(), 7);
    cache.Keep("a", Picture(2, 2, 1));
    EXPECT_FALSE(cache.Save());
    SpriteImage a;
    // Keep alone does not make a sprite loadable here: after the failed Save the same cache still
    // reports a miss.
    EXPECT_FALSE(cache.Load("a", a));
}

TEST_F(SpriteCacheTest, SpriteSourcePaintsOnlyWhatTheStoreLacks) {
    int painted = 0;
    auto registerPainter = [&painted](const std::string& name) {
        SpriteSource::RegisterPainter(name, [&painted] {
            ++painted;
            return Picture(2, 3, 42, 0.5f);
        });
    };
    {
        // The scope ends the first run: its cache is saved and destroyed before the second one
        // opens the file.
        SpriteCache first(file, 7);
        SpriteSource::SetStore(&first);
        registerPainter("test/cached");
        ASSERT_NE(SpriteSource::Find("test/cached"), nullptr);
        EXPECT_EQ(painted, 1);
        // Find painted the sprite and handed it to the store, which now has something to save.
        EXPECT_TRUE(first.Dirty());
        ASSERT_TRUE(first.Save());
    }
    // The next run: the same painter, read from the file instead.
    SpriteCache second(file, 7);
    SpriteSource::SetStore(&second);
    // Registering the name again makes SpriteSource look for the sprite afresh; StoredCount going
    // up below shows that it came from the store and not from the image of the first run.
    registerPainter("test/cached");
    EXPECT_TRUE(SpriteSource::Has("test/cached"));
    // The count is shared by the whole process, so only its growth is compared.
    const size_t stored = SpriteSource::StoredCount();
    const SpriteImage* image = SpriteSource::Find("test/cached");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(SpriteSource::StoredCount(), stored + 1);
    EXPECT_EQ(image->rgba, Picture(2, 3, 42).rgba);
    EXPECT_FLOAT_EQ(image->border, 0.5f);
    EXPECT_FALSE(second.Dirty());
}

}  // namespace
}  // namespace engine::ui
