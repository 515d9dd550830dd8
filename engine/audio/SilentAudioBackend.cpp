/*
 * Keeps voices as table entries with a start time and a length, and works out whether one is still
 * playing when asked, so nothing has to run per frame. Pausing freezes the time Now reports.
 */
#include "engine/audio/SilentAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {

double SilentAudioBackend::Now() const { return paused_ ? pausedAt_ : Time::RealTime(); }

VoiceId SilentAudioBackend::Play(AudioClip& clip, bool loop, float, bool music) {
    if (music) std::erase_if(voices_, [](const auto& v) { return v.second.music; });
    const VoiceId id = next_++;
    voices_[id] = Voice{Now(), clip.Length(), loop, music};
    return id;
}

void SilentAudioBackend::Stop(VoiceId voice) { voices_.erase(voice); }

bool SilentAudioBackend::IsPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    const double elapsed = Now() - it->second.start;
    // Time can start again from zero (tests reset it): such a voice has only just begun.
    return it->second.loop || elapsed < 0.0 || elapsed < it->second.length;
}

void SilentAudioBackend::SetPaused(bool paused) {
    // A repeated pause must not move pausedAt_ on.
    if (paused == paused_) return;
    if (paused) {
        pausedAt_ = Time::RealTime();
    } else {
        const double away = Time::RealTime() - pausedAt_;
        // Moving the start keeps the elapsed time: started at 8, paused at 10, resumed at 15, it
        // becomes 13 and elapsed is still 2.
        for (auto& [id, v] : voices_) v.start += away;
    }
    paused_ = paused;
}

void SilentAudioBackend::StopAll() { voices_.clear(); }

}  // namespace engine
