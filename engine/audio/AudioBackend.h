#pragma once
// Where sources' sounds go: the SDL2_mixer device, or silence that still keeps time (headless
// runs, tests, and machines where no audio device opens). Voices are handles to one playback.
#include <cstdint>

namespace engine {

class AudioClip;

using VoiceId = uint64_t;  // 0: none

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts a clip; `music` plays on the one music channel (replacing what played there).
    virtual VoiceId Play(AudioClip& clip, bool loop, float volume, bool music) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Still sounding (a paused voice counts as playing).
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Pauses everything (the app went to the background) or resumes it.
    virtual void SetPaused(bool paused) = 0;
    virtual void StopAll() = 0;
    virtual const char* Name() const = 0;
};

}  // namespace engine
