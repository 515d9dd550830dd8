#pragma once
// Registers the audio library's components ("AudioSource", "AudioListener") with the component
// registry. The application calls it once at start-up.
namespace engine {

void RegisterAudioComponents();

}  // namespace engine
