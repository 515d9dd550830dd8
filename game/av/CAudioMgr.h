#pragma once
// The audio manager: plays the game's music and sounds by audio id (the audio table gives clip and
// settings). One music source plays background music; short sounds play on pooled sources that
// go back to the pool once they have finished. A component singleton for the whole run; every
// source is a child object of its own node. The bootstrap calls OnUpdate every frame.
#include <map>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Object.h"
#include "game/core/Singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

// Audio ids the game plays.
namespace AudioId {
inline constexpr int MusicMain = 1001;    // the idle field
inline constexpr int MusicFight = 1002;   // a battle
inline constexpr int Click = 2101;        // default button click
inline constexpr int Compose = 2103;      // two roles merge on the field
inline constexpr int RoleCard = 2104;     // the role card opens
inline constexpr int SquadEnter = 2105;   // the roles walk into the battle
inline constexpr int ModeForward = 2106;  // forward mode starts
inline constexpr int ModeBackoff = 2107;  // backoff mode starts
inline constexpr int Victory = 2108;      // settlement: victory or retreat
inline constexpr int Defeat = 2109;       // settlement: defeat
inline constexpr int HitFirst = 2201;     // a combatant takes a hit: 2201..2204
inline constexpr int HitLast = 2204;
inline constexpr int Death = 2205;  // a combatant dies
}  // namespace AudioId

class CAudioMgr : public Singleton2<CAudioMgr> {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    // Per-frame pool upkeep: finished sound sources go back to the idle pool.
    void OnUpdate();
    // The clip of an audio id, loaded once (a clip that cannot be loaded is kept as none).
    Clip GetClipByID(int nID);
    // Plays the id's clip on the one music source, replacing what played.
    engine::AudioSource* PlayMusicByID(int nID);
    void StopMusic();
    // Plays the id's clip on a pooled sound source.
    engine::AudioSource* PlaySoundById(int nId);
    // One of the four hit sounds, at random.
    engine::AudioSource* PlaySoundAttack();
    // Configures and starts one source; vRange holds the minimum and maximum distance.
    void PlayAudioClip(engine::AudioSource* pSource, float fVolum, float fBlend, bool bLoop, glm::vec2 vRange,
                       const Clip& pClip);
    // A source from the idle pool, or a new one.
    engine::AudioSource* PopIdleAudioSource();

    size_t IdleCount() const { return listAudioSourceIdle.size(); }
    size_t ActiveCount() const { return listAudioSourceActive.size(); }
    engine::AudioSource* MusicSource() const { return audioSourceMusic.Get(); }

    bool WantsFrameCalls() const override { return false; }

private:
    std::map<int, Clip> dicAudioClip;
    std::vector<engine::Weak<engine::AudioSource>> listAudioSourceIdle;
    std::vector<engine::Weak<engine::AudioSource>> listAudioSourceActive;
    engine::Weak<engine::AudioSource> audioSourceMusic;
};

}  // namespace game
