#pragma once
// A component that plays one clip at a time: music (on the music channel) or an effect. Disabling
// or destroying it stops the sound. With a spatial blend above 0 its volume falls off linearly
// between minDistance and maxDistance from the AudioListener. The game's audio manager pools these.
//   { "type": "AudioSource", "clip": "Audio/Sound_1001", "volume": 1, "loop": false,
//     "music": false, "playOnAwake": false, "spatialBlend": 0, "minDistance": 1, "maxDistance": 500 }
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;  // kept for the game's settings; the mixer plays at the clip's own speed
    bool loop = false;
    bool music = false;  // the music channel, and the music volume
    bool playOnAwake = false;
    float spatialBlend = 0.0f;  // 0 flat, 1 fully by distance
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    // Starts the clip from the beginning (stopping what this source played); nothing without a
    // clip or while the source is inactive.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void ReadProperties(const nlohmann::json& p) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;  // distance fade of spatial sources

    // The volume the backend gets now: own volume x channel volume x distance fade.
    float EffectiveVolume() const;

private:
    VoiceId voice_ = 0;
};

}  // namespace engine
