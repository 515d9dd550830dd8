#include "engine/audio/MixerAudioBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerLibrary.h"

namespace engine {
namespace {
constexpr int kMusicChannel = 0;
constexpr int kFirstChannels = 24;
constexpr int kMaxChannels = 96;
// The game's sounds are all made at 22050 Hz: mixing at their own rate keeps each decoded clip at
// half the size a 44100 Hz device would need, and loses nothing. 512 frames a buffer keep the
// delay (and the wait to drain it on closing) at about 23 ms.
constexpr int kDeviceRate = 22050;
constexpr int kDeviceFrames = 512;

int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string* error) {
    const MixerLibrary* mix = MixerLibrary::Get();
    if (!mix) {
        if (error) *error = "no audio: " + MixerLibrary::LoadError();
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    if (mix->OpenAudio(kDeviceRate, MIX_DEFAULT_FORMAT, 2, kDeviceFrames) != 0) {
        if (error) *error = std::string("no audio device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mix->Init(MIX_INIT_OGG);
    std::unique_ptr<MixerAudioBackend> b(new MixerAudioBackend(*mix));
    mix->AllocateChannels(kFirstChannels);
    mix->ReserveChannels(1);
    b->owner_.assign(kFirstChannels, 0);
    return b;
}

MixerAudioBackend::~MixerAudioBackend() {
    mix_.HaltChannel(-1);
    mix_.CloseAudio();
    mix_.Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const {
    auto it = channels_.find(voice);
    if (it == channels_.end()) return -1;
    const int ch = it->second;
    return ch >= 0 && static_cast<size_t>(ch) < owner_.size() && owner_[static_cast<size_t>(ch)] == voice ? ch : -1;
}

VoiceId MixerAudioBackend::Play(AudioClip& clip, bool loop, float volume, bool music) {
    Mix_Chunk* chunk = clip.Decode();
    if (!chunk) return 0;
    int channel = mix_.PlayChannel(music ? kMusicChannel : -1, chunk, loop ? -1 : 0);
    if (channel < 0 && !music && static_cast<int>(owner_.size()) < kMaxChannels) {
        // Every effect channel is busy (a burst of hits): add more and try again.
        const int more = std::min(kMaxChannels, static_cast<int>(owner_.size()) * 2);
        mix_.AllocateChannels(more);
        owner_.resize(static_cast<size_t>(more), 0);
        channel = mix_.PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0) return 0;
    mix_.Volume(channel, MixVolume(volume));
    const VoiceId id = next_++;
    // Forget finished voices so the map stays the size of the channel list.
    std::erase_if(channels_, [this](const auto& v) { return owner_[static_cast<size_t>(v.second)] != v.first; });
    if (VoiceId old = owner_[static_cast<size_t>(channel)]) channels_.erase(old);
    owner_[static_cast<size_t>(channel)] = id;
    channels_[id] = channel;
    return id;
}

void MixerAudioBackend::Stop(VoiceId voice) {
    const int ch = ChannelOf(voice);
    if (ch >= 0) {
        mix_.HaltChannel(ch);
        owner_[static_cast<size_t>(ch)] = 0;
    }
    channels_.erase(voice);
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (const int ch = ChannelOf(voice); ch >= 0) mix_.Volume(ch, MixVolume(volume));
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
    const int ch = ChannelOf(voice);
    return ch >= 0 && mix_.Playing(ch) != 0;
}

void MixerAudioBackend::SetPaused(bool paused) {
    if (paused)
        mix_.Pause(-1);
    else
        mix_.Resume(-1);
}

void MixerAudioBackend::StopAll() {
    mix_.HaltChannel(-1);
    std::fill(owner_.begin(), owner_.end(), 0);
    channels_.clear();
}

}  // namespace engine
