/*
 * Keeps enabled listeners in a shared list, in order of enabling, and searches it from the back
 * for the current one. The list holds weak references, and disabling a listener also sweeps out
 * expired entries.
 */
#include "engine/audio/AudioListener.h"

#include <vector>

#include "engine/scene/Object.h"

namespace engine {
namespace {
std::vector<Weak<AudioListener>>& Listeners() {
    static std::vector<Weak<AudioListener>> listeners;
    return listeners;
}
}  // namespace

void AudioListener::OnEnable() { Listeners().push_back(this); }

void AudioListener::OnDisable() {
    std::erase_if(Listeners(), [this](const Weak<AudioListener>& l) { return !l || l.Get() == this; });
}

AudioListener* AudioListener::Current() {
    auto& all = Listeners();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (AudioListener* l = it->Get(); l && l->IsActiveAndEnabled()) return l;
    return nullptr;
}

}  // namespace engine
