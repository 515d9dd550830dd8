#include "game/av/CAudioMgr.h"

#include "engine/core/Random.h"

namespace game {

// Until the engine's audio sources exist the manager plays nothing; ids and calls stay the same.
void CAudioMgr::OnUpdate() {}
CAudioMgr::Clip CAudioMgr::GetClipByID(int nID) { return dicAudioClip[nID]; }
engine::AudioSource* CAudioMgr::PlayMusicByID(int) { return nullptr; }
void CAudioMgr::StopMusic() {}
engine::AudioSource* CAudioMgr::PlaySoundById(int) { return nullptr; }
engine::AudioSource* CAudioMgr::PlaySoundAttack() {
    return PlaySoundById(engine::Random::Global().Range(AudioId::HitFirst, AudioId::HitLast + 1));
}
void CAudioMgr::PlayAudioClip(engine::AudioSource*, float, float, bool, glm::vec2, const Clip&) {}
engine::AudioSource* CAudioMgr::PopIdleAudioSource() { return nullptr; }

}  // namespace game
