/*
 * Plays a clip through the audio system's backend and keeps the voice handle, through which later
 * stop, volume and status calls go. A handle of 0 means there is nothing to control.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {

// Absent keys leave the fields as they were, so the defaults come from the member initialisers.
void AudioSource::ReadProperties(const nlohmann::json& p) {
    if (auto it = p.find("clip"); it != p.end() && it->is_string())
        clip = AudioSystem::LoadClip(it->get<std::string>());
    volume = p.value("volume", volume);
    pitch = p.value("pitch", pitch);
    loop = p.value("loop", loop);
    music = p.value("music", music);
    playOnAwake = p.value("playOnAwake", playOnAwake);
    spatialBlend = p.value("spatialBlend", spatialBlend);
    minDistance = p.value("minDistance", minDistance);
    maxDistance = p.value("maxDistance", maxDistance);
}

float AudioSource::EffectiveVolume() const {
    float v = std::clamp(volume, 0.0f, 1.0f) * (music ? AudioSystem::MusicVolume() : AudioSystem::EffectsVolume());
    if (spatialBlend > 0.0f && GetNode()) {
        if (AudioListener* listener = AudioListener::Current()) {
            const float d = glm::distance(GetNode()->Position(), listener->GetNode()->Position());
            // The floor avoids dividing by zero when both distances are equal.
            const float span = std::max(maxDistance - minDistance, 1e-3f);
            const float fade = std::clamp(1.0f - (d - minDistance) / span, 0.0f, 1.0f);
            // Blends between no fade and the full distance fade. With distances 10 and 110, a
            // listener at 60 gives a fade of 0.5; a blend of 0.5 then scales the volume by 0.75.
            v *= 1.0f + (fade - 1.0f) * std::clamp(spatialBlend, 0.0f, 1.0f);
        }
    }
    return v;
}

void AudioSource::Play() {
    // Stopping comes before the checks, so a call without a clip still ends the previous sound.
    Stop();
    if (!clip) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("audio source on \"" + (GetNode() ? GetNode()->PathFromRoot() : std::string("?")) +
                     "\" is inactive and cannot play");
        return;
    }
    voice_ = AudioSystem::Backend().Play(*clip, loop, EffectiveVolume(), music);
}

void AudioSource::Stop() {
    if (voice_) AudioSystem::Backend().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::IsPlaying() const { return voice_ != 0 && AudioSystem::Backend().IsPlaying(voice_); }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Update() {
    // The distance can change while a sound plays, so spatial sources send their volume again on
    // each update.
    if (voice_ && spatialBlend > 0.0f) AudioSystem::Backend().SetVolume(voice_, EffectiveVolume());
}

}  // namespace engine
