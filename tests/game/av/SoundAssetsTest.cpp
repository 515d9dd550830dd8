// Every audio id the game plays has its clip at "Audio/Sound_<id>", in the one format the mixer is
// fed (mono, 16-bit, 22050 Hz), short enough to keep the download small.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/res/Resources.h"

namespace game {
namespace {

// Reads four bytes, lowest first: hex 22 56 00 00 gives 0x5622, which is 22050. Each char goes
// through uint8_t because a signed one would smear its sign over the higher bits, and the top byte
// is widened before the shift to keep it out of an int's sign bit. The caller makes sure the bytes
// exist.
uint32_t U32(const std::string& b, size_t at) {
    return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 | static_cast<uint8_t>(b[at + 2]) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint16_t U16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

TEST(SoundAssetsTest, EverySoundIdHasAShortMonoClip) {
    struct Case {
        int id;
        float minSeconds, maxSeconds;
    };
    const Case cases[] = {
        {1001, 8, 12},   {1002, 8, 12},   {2101, 0.03f, 1}, {2103, 0.2f, 2}, {2104, 0.2f, 2},
        {2105, 0.2f, 2}, {2106, 0.2f, 2}, {2107, 0.2f, 2},  {2108, 0.5f, 3}, {2109, 0.5f, 3},
        {2201, 0.1f, 1}, {2202, 0.1f, 1}, {2203, 0.1f, 1},  {2204, 0.1f, 1}, {2205, 0.2f, 2},
    };
    for (const Case& c : cases) {
        const std::string file = "Audio/Sound_" + std::to_string(c.id) + ".wav";
        auto data = engine::Resources::LoadFile(file);
        ASSERT_TRUE(data) << file;
        const std::string& b = *data;
        // Fatal on purpose: the fixed offsets below reach up to byte 43.
        ASSERT_GE(b.size(), 44u) << file;
        EXPECT_EQ(b.compare(0, 4, "RIFF"), 0) << file;
        EXPECT_EQ(b.compare(8, 8, "WAVEfmt "), 0) << file;
        EXPECT_EQ(U16(b, 20), 1) << file << ": PCM";
        EXPECT_EQ(U16(b, 22), 1) << file << ": mono";
        EXPECT_EQ(U32(b, 24), 22050u) << file;
        EXPECT_EQ(U16(b, 34), 16) << file;
        // The samples must follow the format block directly, or the size read at 40 would belong
        // to another chunk.
        EXPECT_EQ(b.compare(36, 4, "data"), 0) << file;
        // One second is 22050 samples of 2 bytes, so 88200 bytes of data last 2 s.
        const float seconds = static_cast<float>(U32(b, 40)) / (22050.0f * 2.0f);
        EXPECT_GE(seconds, c.minSeconds) << file;
        EXPECT_LE(seconds, c.maxSeconds) << file;
    }
}

}  // namespace
}  // namespace game
