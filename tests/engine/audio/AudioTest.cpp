/*
 * Exercises clip loading, voice timing, music and distance fading against small WAV files built in
 * memory. The fixture writes those files to a temporary asset folder, points Paths at it and
 * starts AudioSystem in silent mode, so how far a sound has played depends on the frame time given
 * to Time::BeginFrame. Tests make sources with Source(), start them, move the clock with Advance()
 * and ask whether they still play. The last test stands apart from the fixture, because it starts
 * AudioSystem on a real or dummy device and plays through its backend.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "tests/engine/render/LogCapture.h"

namespace engine {
namespace {

// A mono 16-bit WAV of silence lasting `seconds` at 8 kHz.
std::string Wav(float seconds) {
    // The cast drops any part sample before doubling, so the data is a whole number of 2-byte
    // samples: 0.5 s gives 4000 samples and 8000 bytes.
    const uint32_t rate = 8000, bytes = static_cast<uint32_t>(seconds * rate) * 2;
    std::string w;
    // WAV fields are little-endian; shifting out the low byte first gives that order whatever the
    // host's own byte order is.
    const auto u32 = [&](uint32_t v) {
        for (int k = 0; k < 4; ++k) w += static_cast<char>((v >> (8 * k)) & 0xff);
    };
    const auto u16 = [&](uint16_t v) {
        for (int k = 0; k < 2; ++k) w += static_cast<char>((v >> (8 * k)) & 0xff);
    };
    w += "RIFF";
    // The RIFF size leaves out the 8 bytes already begun here (tag and size) and counts the 36
    // header bytes that follow plus the data: 8036 for half a second.
    u32(36 + bytes);
    w += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);  // bytes per second
    u16(2);
    u16(16);
    w += "data";
    u32(bytes);
    w.append(bytes, '\0');
    return w;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder,
        // which TearDown deletes whole.
        assets_ = std::filesystem::temp_directory_path() / ("hc-audio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(assets_ / "Audio");
        std::ofstream(assets_ / "Audio/Short.wav", std::ios::binary) << Wav(0.5f);
        // Starts with the right tag but has no format or data after it, so the file is found and
        // then fails to parse.
        std::ofstream(assets_ / "Audio/Broken.wav", std::ios::binary) << "RIFF....junk";
        previous_ = Paths::AssetsDir();
        Paths::SetAssetsDir(assets_.string());
        AudioSystem::Init(true);
        Time::Reset();
        Scene::SetCurrent(&scene);
    }
    // The scene is a member of the fixture, so its nodes and sources are destroyed after this has
    // run: they outlive AudioSystem::Shutdown.
    void TearDown() override {
        Scene::SetCurrent(nullptr);
        AudioSystem::Shutdown();
        Paths::SetAssetsDir(previous_);
        std::filesystem::remove_all(assets_);
    }
    AudioSource* Source(const char* name) {
        AudioSource* s = scene.CreateNode(name)->AddComponent<AudioSource>();
        s->clip = AudioSystem::LoadClip("Audio/Short");
        return s;
    }
    // Starts a frame without updating the scene, so IsPlaying must follow from the clock and not
    // from a component's update.
    static void Advance(float seconds) { Time::BeginFrame(seconds); }

    std::filesystem::path assets_;
    std::string previous_;
    Scene scene;
};

TEST_F(AudioTest, ClipsKnowTheirLengthFromTheirHeaders) {
    float seconds = 0;
    ASSERT_TRUE(AudioClip::ReadLength(Wav(1.25f), seconds));
    EXPECT_NEAR(seconds, 1.25f, 1e-4f);
    // An Ogg stream: the identification header's sample rate and the last page's granule.
    std::string ogg = "OggS" + std::string(24, '\0') + "\x01vorbis" + std::string(5, '\0');
    // The explicit lengths matter: the bytes hold zeros, at which a plain C string would end. Read
    // low byte first, 0x0000ac44 is 44100, and the granule below, 0x015888, is 88200, so the
    // length is 88200 / 44100 = 2 s.
    ogg += std::string("\x44\xac\x00\x00", 4) + std::string(20, '\0');  // 44100 Hz
    std::string last = "OggS" + std::string(2, '\0');
    last += std::string("\x88\x58\x01\x00\x00\x00\x00\x00", 8);  // 88200 samples
    ogg += last + std::string(20, '\0');
    ASSERT_TRUE(AudioClip::ReadLength(ogg, seconds));
    EXPECT_NEAR(seconds, 2.0f, 1e-4f);
    EXPECT_FALSE(AudioClip::ReadLength("RIFF....WAVE", seconds));
    EXPECT_FALSE(AudioClip::ReadLength("", seconds));
}

TEST_F(AudioTest, ClipsLoadOnceByResourcePathAndMissingOnesAreLoggedOnce) {
    testing::LogCapture log;
    auto a = AudioSystem::LoadClip("Audio/Short");
    ASSERT_NE(a, nullptr);
    // The same pointer comes back, so sources asking for one path share one clip.
    EXPECT_EQ(AudioSystem::LoadClip("Audio/Short"), a);
    EXPECT_NEAR(a->Length(), 0.5f, 1e-4f);
    EXPECT_EQ(AudioSystem::LoadClip("Audio/Nope"), nullptr);
    EXPECT_EQ(AudioSystem::LoadClip("Audio/Nope"), nullptr);
    EXPECT_EQ(AudioSystem::LoadClip("Audio/Broken"), nullptr);
    // Three failing calls give two lines: the second request for Nope fails silently.
    ASSERT_EQ(log.lines.size(), 2u) << "each bad clip is reported once";
    EXPECT_TRUE(log.Contains("Audio/Nope"));
    EXPECT_TRUE(log.Contains("Broken.wav"));
}

TEST_F(AudioTest, SilentSoundsFinishAfterTheirLengthOfFrameTime) {
    AudioSource* a = Source("a");
    AudioSource* b = Source("b");
    a->Play();
    b->Play();  // the same clip twice at once: two voices
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_TRUE(b->IsPlaying());
    // At 0.4 s the 0.5 s clip still runs on a, while b is stopped by hand; that a plays on shows
    // the voices are separate. The next step brings a to 0.6 s, past its end.
    Advance(0.4f);
    b->Stop();
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_FALSE(b->IsPlaying());
    Advance(0.2f);
    EXPECT_FALSE(a->IsPlaying()) << "half a second has passed";

    a->loop = true;
    a->Play();
    Advance(5.0f);
    EXPECT_TRUE(a->IsPlaying()) << "a looping sound never finishes by itself";
    a->GetNode()->SetActive(false);
    EXPECT_FALSE(a->IsPlaying()) << "deactivating its object stops it";
    a->Play();
    EXPECT_FALSE(a->IsPlaying()) << "an inactive source cannot start";
}

TEST_F(AudioTest, BackgroundPauseHoldsTheSoundsWhereTheyWere) {
    AudioSource* a = Source("a");
    a->Play();
    Advance(0.3f);
    AudioSystem::SetPaused(true);
    // Were these 10 s counted, the clip would be over at the first check below. Held at 0.3 s it
    // still plays, and ends when the next 0.3 s brings it to 0.6 s.
    Advance(10.0f);
    AudioSystem::SetPaused(false);
    EXPECT_TRUE(a->IsPlaying());
    Advance(0.3f);
    EXPECT_FALSE(a->IsPlaying());
}

TEST_F(AudioTest, MusicHasOneChannel) {
    AudioSource* first = Source("m1");
    AudioSource* second = Source("m2");
    first->music = second->music = true;
    first->loop = second->loop = true;
    first->Play();
    // Starting the second music source stops the first. Both loop, so the first cannot have ended
    // by running out.
    second->Play();
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());
}

TEST_F(AudioTest, SpatialSourcesFadeLinearlyBetweenTheirDistances) {
    Node* ears = scene.CreateNode("ears");
    ears->AddComponent<AudioListener>();
    AudioSource* s = Source("s");
    s->volume = 0.8f;
    s->minDistance = 2.0f;
    s->maxDistance = 12.0f;
    struct Case {
        float blend, distance, expected;
    };
    // Full volume up to 2, silence from 12, a straight line between: at 7 the factor is (12 - 7) /
    // (12 - 2) = 0.5, and 0.8 * 0.5 = 0.4. The blend mixes that factor with 1, so half blend at 20
    // gives 0.5 * 1 + 0.5 * 0 = 0.5, again 0.4.
    for (const Case& c : {Case{0.0f, 100.0f, 0.8f}, Case{1.0f, 1.0f, 0.8f}, Case{1.0f, 7.0f, 0.4f},
                          Case{1.0f, 20.0f, 0.0f}, Case{0.5f, 20.0f, 0.4f}}) {
        s->spatialBlend = c.blend;
        s->GetNode()->SetPosition({c.distance, 0, 0});
        EXPECT_NEAR(s->EffectiveVolume(), c.expected, 1e-5f) << c.blend << " at " << c.distance;
    }
    AudioSystem::SetEffectsVolume(0.5f);
    // With no spatial blend the distance of 20 left by the last case drops out, leaving 0.8 * 0.5.
    // The effects volume belongs to AudioSystem, not to this source, so it is put back afterwards.
    s->spatialBlend = 0.0f;
    EXPECT_NEAR(s->EffectiveVolume(), 0.4f, 1e-5f);
    AudioSystem::SetEffectsVolume(1.0f);
}

TEST(MixerAudioTest, PlaysThroughTheDeviceWhenOneOpens) {
    // SDL's dummy driver is a device on every machine; a set driver is left as it is.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The library is opened at run time: a build machine always has it, so a failure is a fault
    // of the loader (a missing function, a wrong name), not a machine without sound.
    ASSERT_NE(MixerLibrary::Get(), nullptr) << MixerLibrary::LoadError();
    AudioSystem::Init(false);
    if (AudioSystem::IsSilent()) {
        // GTEST_SKIP returns from the test, so the shutdown has to come before it.
        AudioSystem::Shutdown();
        GTEST_SKIP() << "no audio device (SDL_AUDIODRIVER=dummy gives one)";
    }
    const std::string bytes = Wav(2.0f);
    std::string error;
    // Loaded while silent, as a game may before its window opens: decoded on first play.
    auto clip = AudioClip::FromBytes("test", bytes, false, &error);
    ASSERT_NE(clip, nullptr) << error;
    // No decoded chunk exists until the first Play; the check after the loops sees that it was
    // made.
    EXPECT_EQ(clip->Chunk(), nullptr);
    std::vector<VoiceId> voices;
    for (int i = 0; i < 40; ++i) voices.push_back(AudioSystem::Backend().Play(*clip, false, 1.0f, false));
    // Checked after all 40 have started, so a voice cut off to make room for a later one would
    // fail here. The clip lasts 2 s, long enough that none should end by itself meanwhile.
    for (VoiceId v : voices) {
        EXPECT_NE(v, 0u) << "busy channels make room for more";
        EXPECT_TRUE(AudioSystem::Backend().IsPlaying(v));
    }
    EXPECT_NE(clip->Chunk(), nullptr);
    AudioSystem::Backend().Stop(voices[0]);
    EXPECT_FALSE(AudioSystem::Backend().IsPlaying(voices[0]));
    AudioSystem::Shutdown();
}

}  // namespace
}  // namespace engine
