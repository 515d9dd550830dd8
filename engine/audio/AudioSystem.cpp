#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace engine {
namespace {
struct AudioState {
    std::unique_ptr<AudioBackend> backend;
    bool silent = true;
    bool wanted = false;  // Init asked for the device: it opens when the first sound plays
    float music = 1.0f, effects = 1.0f;
    bool paused = false;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
};
AudioState& S() {
    static AudioState state;
    return state;
}

bool HasExtension(const std::string& path) {
    const size_t dot = path.rfind('.');
    return dot != std::string::npos && path.find('/', dot) == std::string::npos;
}
}  // namespace

void AudioSystem::Init(bool silent) {
    AudioState& s = S();
    // Clips already loaded stay cached: they decode for the new device when first played.
    if (s.backend) s.backend->StopAll();
    s.backend.reset();
    s.paused = false;
    s.silent = true;
    // The device opens with the first sound, not here: the first frame does not wait for it, and
    // closing it (which waits for the device to drain) costs nothing in a run that played nothing.
    // The library behind it loads meanwhile, on a worker.
    s.wanted = !silent;
    if (s.wanted) MixerLibrary::Preload();
}

void AudioSystem::Shutdown() {
    AudioState& s = S();
    if (s.backend) s.backend->StopAll();
    s.clips.clear();
    s.backend.reset();
    s.silent = true;
    s.wanted = false;
    s.paused = false;
}

AudioBackend& AudioSystem::Backend() {
    AudioState& s = S();
    if (s.backend) return *s.backend;
    if (s.wanted) {
        s.wanted = false;
        std::string error;
        s.backend = MixerAudioBackend::Open(&error);
        if (!s.backend) Log::Info("audio: " + error + "; playing silently");
    }
    s.silent = !s.backend;
    if (!s.backend) s.backend = std::make_unique<SilentAudioBackend>();
    if (s.paused) s.backend->SetPaused(true);
    return *s.backend;
}

bool AudioSystem::IsSilent() {
    Backend();
    return S().silent;
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::string& path) {
    AudioState& s = S();
    if (auto it = s.clips.find(path); it != s.clips.end()) return it->second;
    std::string file;
    std::optional<std::string> bytes;
    if (HasExtension(path)) {
        file = path;
        bytes = Resources::LoadFile(path, true);
    } else {
        for (const char* ext : {".wav", ".ogg"}) {
            file = path + ext;
            if ((bytes = Resources::LoadFile(file, true))) break;
        }
    }
    std::shared_ptr<AudioClip> clip;
    if (!bytes) {
        Log::Error("missing audio clip \"" + path + "\" (" +
                   Resources::FullPath(path, HasExtension(path) ? "" : ".wav") + " or .ogg)");
    } else {
        std::string error;
        clip = AudioClip::FromBytes(path, *bytes, !s.silent && s.backend, &error);
        if (!clip) Log::Error("audio clip \"" + path + "\": " + error + " (" + Resources::FullPath(file, "") + ")");
    }
    s.clips[path] = clip;
    return clip;
}

void AudioSystem::ClearClipCache() { S().clips.clear(); }

void AudioSystem::SetMusicVolume(float volume) { S().music = std::clamp(volume, 0.0f, 1.0f); }
void AudioSystem::SetEffectsVolume(float volume) { S().effects = std::clamp(volume, 0.0f, 1.0f); }
float AudioSystem::MusicVolume() { return S().music; }
float AudioSystem::EffectsVolume() { return S().effects; }

void AudioSystem::SetPaused(bool paused) {
    AudioState& s = S();
    s.paused = paused;
    if (s.backend) s.backend->SetPaused(paused);
}

}  // namespace engine
