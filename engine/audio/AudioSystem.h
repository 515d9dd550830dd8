#pragma once
// The process's audio: which backend plays (the mixer, or silence), the clip cache by resource
// path, the music and effects volumes and the background pause. The shell calls Init once (silent
// for headless runs); sources and clips reach it themselves. Without Init everything is silent.
#include <memory>
#include <string>

namespace engine {

class AudioBackend;
class AudioClip;

class AudioSystem {
public:
    // Asks for the audio device (opened when the first sound plays), or stays silent when asked
    // or when none opens (logged then).
    static void Init(bool silent);
    // Stops every sound, forgets the cached clips and closes the device.
    static void Shutdown();
    // The backend; opens the device Init asked for on the first call.
    static AudioBackend& Backend();
    static bool IsSilent();  // opens the device too, to answer

    // "Audio/Sound_1001" -> assets/Audio/Sound_1001.wav or .ogg, loaded once; null when missing
    // or unreadable (logged once with the file, and remembered).
    static std::shared_ptr<AudioClip> LoadClip(const std::string& path);
    static void ClearClipCache();

    // Volume of the music channel and of the effects, 0..1, applied on top of each source's.
    static void SetMusicVolume(float volume);
    static void SetEffectsVolume(float volume);
    static float MusicVolume();
    static float EffectsVolume();

    // The app in the background: every sound pauses until it returns.
    static void SetPaused(bool paused);
};

}  // namespace engine
