/*
 * Playing an id looks up its table row, gets the clip from the cache and configures a source with
 * both. Music keeps a single source that is reused; sounds take one from the idle list, move it to
 * the active list, and OnUpdate moves it back once it is silent. All sources are held by weak
 * handles, so one destroyed elsewhere is noticed and replaced. Without regular OnUpdate calls
 * nothing returns to the pool and every sound adds a node.
 */
#include "game/av/CAudioMgr.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "game/core/CResLoadMgr.h"
#include "game/tables/CTBLInfo.h"

namespace game {
namespace {

const AudioInfo* Record(int id) {
    const AudioInfo* info = CTBLInfo::Instance().GetAudioInfoById(id);
    if (!info) engine::Log::Error("Config/System/Audio has no row for audio id " + std::to_string(id));
    return info;
}

}  // namespace

// The empty result is cached too, so a failed id stays silent for as long as this manager lives.
CAudioMgr::Clip CAudioMgr::GetClipByID(int nID) {
    if (auto it = dicAudioClip.find(nID); it != dicAudioClip.end()) return it->second;
    const AudioInfo* info = Record(nID);
    Clip clip = info ? CResLoadMgr::Instance().SynLoadAs<engine::AudioClip>(info->strRes) : nullptr;
    // A clip that does not load is remembered as none, so it is not looked for again.
    dicAudioClip.emplace(nID, clip);
    return clip;
}

void CAudioMgr::PlayAudioClip(engine::AudioSource* pSource, float fVolum, float fBlend, bool bLoop, glm::vec2 vRange,
                              const Clip& pClip) {
    if (!pSource) return;
    // Idle sources and stopped music sit on inactive nodes, so the node is woken before Play.
    pSource->GetNode()->SetActive(true);
    // Sources hold clips they never change; the cache keeps them read-only.
    pSource->clip = std::const_pointer_cast<engine::AudioClip>(pClip);
    pSource->volume = fVolum;
    pSource->spatialBlend = fBlend;
    pSource->loop = bLoop;
    pSource->minDistance = vRange.x;
    pSource->maxDistance = vRange.y;
    pSource->Play();
}

engine::AudioSource* CAudioMgr::PlayMusicByID(int nID) {
    engine::AudioSource* music = audioSourceMusic.Get();
    // True on first use and again if the music node was destroyed.
    if (!music) {
        music = GetNode()->AddChild("Music_Bgm")->AddComponent<engine::AudioSource>();
        music->music = true;
        audioSourceMusic = music;
    }
    const AudioInfo* info = Record(nID);
    // An unknown id leaves the current music playing.
    if (!info) return music;
    PlayAudioClip(music, info->fVolume, info->fBlend, info->bLoop, {info->fMinRange, info->fMaxRange},
                  GetClipByID(nID));
    return music;
}

void CAudioMgr::StopMusic() {
    if (engine::AudioSource* music = audioSourceMusic.Get()) {
        music->Stop();
        music->GetNode()->SetActive(false);
    }
}

engine::AudioSource* CAudioMgr::PopIdleAudioSource() {
    if (!listAudioSourceIdle.empty()) {
        engine::Weak<engine::AudioSource> first = listAudioSourceIdle.front();
        listAudioSourceIdle.erase(listAudioSourceIdle.begin());
        // A dead entry is dropped and a new source made at once; the rest of the list is not
        // searched.
        if (engine::AudioSource* source = first.Get(); source && !source->IsDestroyPending()) return source;
    }
    return GetNode()->AddChild("Sound")->AddComponent<engine::AudioSource>();
}

engine::AudioSource* CAudioMgr::PlaySoundById(int nId) {
    engine::AudioSource* source = PopIdleAudioSource();
    engine::Node* node = source->GetNode();
    // Callers receive the source and may have hung it on another node, so a reused one is brought
    // back home.
    if (node->Parent() != GetNode()) node->SetParent(GetNode());
    node->SetName("Sound_" + std::to_string(nId));
    if (const AudioInfo* info = Record(nId))
        PlayAudioClip(source, info->fVolume, info->fBlend, info->bLoop, {info->fMinRange, info->fMaxRange},
                      GetClipByID(nId));
    // Added even when the id has no row, so that OnUpdate can return the unused source to the
    // pool.
    listAudioSourceActive.emplace_back(source);
    return source;
}

engine::AudioSource* CAudioMgr::PlaySoundAttack() {
    // The upper bound is exclusive, hence the + 1: 2201 up to but not including 2205.
    return PlaySoundById(engine::Random::Global().Range(AudioId::HitFirst, AudioId::HitLast + 1));
}

void CAudioMgr::OnUpdate() {
    // Compacts the list in place. With A playing, B finished and C playing, A stays at 0, B goes
    // to the idle list, C moves to 1 and the size becomes 2. keep never passes i, so no unread
    // entry is overwritten.
    size_t keep = 0;
    for (size_t i = 0; i < listAudioSourceActive.size(); ++i) {
        engine::AudioSource* source = listAudioSourceActive[i].Get();
        // Destroyed sources go into neither list.
        if (!source || source->IsDestroyPending()) continue;
        if (!source->IsPlaying()) {
            source->GetNode()->SetActive(false);
            listAudioSourceIdle.push_back(listAudioSourceActive[i]);
            continue;
        }
        listAudioSourceActive[keep++] = listAudioSourceActive[i];
    }
    listAudioSourceActive.resize(keep);
}

}  // namespace game
