#pragma once
// Sound through SDL2_mixer (MixerLibrary): channel 0 is reserved for music, the rest play effects; when every
// effect channel is busy more are allocated, up to a limit.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerLibrary.h"

namespace engine {

class MixerAudioBackend : public AudioBackend {
public:
    // Opens the default audio device; null with `error` set when none opens.
    static std::unique_ptr<MixerAudioBackend> Open(std::string* error);
    ~MixerAudioBackend() override;

    VoiceId Play(AudioClip& clip, bool loop, float volume, bool music) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetPaused(bool paused) override;
    void StopAll() override;
    const char* Name() const override { return "SDL2_mixer"; }

private:
    explicit MixerAudioBackend(const MixerLibrary& mix) : mix_(mix) {}
    // The channel a voice still owns, or -1.
    int ChannelOf(VoiceId voice) const;

    const MixerLibrary& mix_;
    std::vector<VoiceId> owner_;  // per channel: the voice that last started there
    std::unordered_map<VoiceId, int> channels_;
    VoiceId next_ = 1;
};

}  // namespace engine
