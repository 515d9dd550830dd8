/*
 * Ties the audio component classes to the "type" strings their JSON uses, so changing a string
 * orphans existing data.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterAudioComponents() {
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<AudioListener>("AudioListener");
}

}  // namespace engine
