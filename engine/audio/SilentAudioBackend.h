#pragma once
// Audio that makes no sound but keeps time: a voice plays for its clip's length of real frame
// time (engine::Time::RealTime), so a headless run at a fixed frame time sees sounds end on the
// same frame every run.
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend : public AudioBackend {
public:
    VoiceId Play(AudioClip& clip, bool loop, float volume, bool music) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId, float) override {}
    bool IsPlaying(VoiceId voice) const override;
    void SetPaused(bool paused) override;
    void StopAll() override;
    const char* Name() const override { return "silent"; }

private:
    struct Voice {
        double start;  // real time it started, moved on by pauses
        float length;
        bool loop;
        bool music;
    };
    double Now() const;
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
    bool paused_ = false;
    double pausedAt_ = 0.0;
};

}  // namespace engine
