// The audio manager: one music source, pooled sound sources that come back when they finish.
// Runs on the silent backend, where clips still end on time.
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/av/CAudioMgr.h"
#include "game/tables/CTBLInfo.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

class CAudioMgrTest : public ::testing::Test {
protected:
    // The rows cover the cases below: two looping tracks at volume 0.6, one-shot sounds, and 2999,
    // whose row is valid but whose clip cannot be loaded. The table must be in place before a test
    // plays anything by id.
    void SetUp() override {
        CTBLInfo& t = CTBLInfo::Instance();
        t.LoadTBLByContent(
            "audio\ntypes\nId\tLoop\tVolume\tBlend\tMinRange\tMaxRange\tRes\n"
            "1001\t1\t0.6\t0\t1\t500\tAudio/Sound_1001\n1002\t1\t0.6\t0\t1\t500\tAudio/Sound_1002\n"
            "2103\t0\t1\t0\t1\t500\tAudio/Sound_2103\n2201\t0\t1\t0\t1\t500\tAudio/Sound_2201\n"
            "2202\t0\t1\t0\t1\t500\tAudio/Sound_2202\n2203\t0\t1\t0\t1\t500\tAudio/Sound_2203\n"
            "2204\t0\t1\t0\t1\t500\tAudio/Sound_2204\n2205\t0\t1\t0\t1\t500\tAudio/Sound_2205\n"
            "2999\t0\t1\t0\t1\t500\tAudio/Nothing\n",
            [&t](CTBLLoader& l) { t.LoadAudioInfo(l); });
        audio = CAudioMgr::Instance();
    }
    // Frames with the manager's upkeep, as the bootstrap runs it.
    void Frames(float seconds) {
        // Sixty frames to the second, with the fraction cut off: 0.51 s gives 30.6, so 30 frames
        // run.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            world.Frame();
            // Finished sources move from active to idle here, so stepping the world alone would
            // leave the counts unchanged.
            audio->OnUpdate();
        }
    }
    testing_support::TestWorld world;
    CAudioMgr* audio = nullptr;
};

TEST_F(CAudioMgrTest, SameSoundTwiceInAFrameUsesTwoSourcesThatBothComeBack) {
    engine::AudioSource* a = audio->PlaySoundById(2103);
    engine::AudioSource* b = audio->PlaySoundById(2103);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetNode()->Name(), "Sound_2103");
    EXPECT_EQ(a->GetNode()->Parent(), audio->GetNode());
    ASSERT_TRUE(a->clip);
    EXPECT_EQ(a->clip, b->clip);  // loaded once
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_EQ(audio->ActiveCount(), 2u);
    // The extra 0.2 s carries the run past the end of the clip in spite of the truncated frame
    // count.
    Frames(a->clip->Length() + 0.2f);
    EXPECT_EQ(audio->ActiveCount(), 0u);
    EXPECT_EQ(audio->IdleCount(), 2u);
    EXPECT_FALSE(a->GetNode()->ActiveSelf());
    // The next sound reuses a finished source.
    engine::AudioSource* c = audio->PlaySoundById(2205);
    // Either source will do: the order in which the pool hands them out is not fixed by this test.
    EXPECT_TRUE(c == a || c == b);
    EXPECT_TRUE(c->GetNode()->ActiveSelf());
    EXPECT_EQ(c->GetNode()->Name(), "Sound_2205");
    EXPECT_EQ(audio->IdleCount(), 1u);
}

TEST_F(CAudioMgrTest, SourceDestroyedFromOutsideIsDroppedByTheUpkeep) {
    engine::AudioSource* a = audio->PlaySoundById(2103);
    // The manager still lists the source when its node goes. From here on `a` dangles and must not
    // be read.
    world.scene().DestroyImmediate(a->GetNode());
    audio->OnUpdate();
    EXPECT_EQ(audio->ActiveCount(), 0u);
    // Zero idle matters as much as zero active: a destroyed source put back in the pool would be
    // handed out by the next play.
    EXPECT_EQ(audio->IdleCount(), 0u);
    EXPECT_NE(audio->PlaySoundById(2103), nullptr);
}

TEST_F(CAudioMgrTest, MusicReplacesTheClipOnTheOneMusicSource) {
    engine::AudioSource* first = audio->PlayMusicByID(1001);
    engine::AudioSource* second = audio->PlayMusicByID(1002);
    ASSERT_NE(first, nullptr);
    // Both calls give the same pointer, so what is read through `second` below is also the state
    // of `first`.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->GetNode()->Name(), "Music_Bgm");
    EXPECT_EQ(second->clip, audio->GetClipByID(1002));
    EXPECT_TRUE(second->loop);
    EXPECT_FLOAT_EQ(second->volume, 0.6f);
    audio->StopMusic();
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_FALSE(first->GetNode()->ActiveSelf());
}

TEST_F(CAudioMgrTest, AttackSoundsAreTheFourHitsNeverTheDeath) {
    std::set<std::string> names;
    // The set folds repeats, and 200 plays give a random pick ample chances to reach all four.
    // 2205 has a row too, so choosing one id too many would show up as a fifth name.
    for (int i = 0; i < 200; ++i) names.insert(audio->PlaySoundAttack()->GetNode()->Name());
    EXPECT_EQ(names, (std::set<std::string>{"Sound_2201", "Sound_2202", "Sound_2203", "Sound_2204"}));
}

TEST_F(CAudioMgrTest, MissingClipOrRecordPlaysNothingAndIsNotLookedForAgain) {
    EXPECT_EQ(audio->GetClipByID(2999), nullptr);
    // The second request takes the path after a failed load and must still answer null.
    EXPECT_EQ(audio->GetClipByID(2999), nullptr);
    engine::AudioSource* silent = audio->PlaySoundById(2999);
    // A missing clip still yields a source, so callers may use the result without a null check, as
    // the attack test does.
    ASSERT_NE(silent, nullptr);
    EXPECT_FALSE(silent->IsPlaying());
    EXPECT_NE(audio->PlaySoundById(4242), nullptr);  // no such row: logged, nothing plays
    // Neither source is playing, so a single pass is enough to retire both.
    audio->OnUpdate();
    EXPECT_EQ(audio->ActiveCount(), 0u);
}

}  // namespace
}  // namespace game
