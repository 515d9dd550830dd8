#pragma once
// SDL2_mixer, opened at run time rather than linked in: the library and the
// codec libraries it brings (synthesisers, trackers, sound servers) took a quarter of a windowed
// start before main even ran, though the game plays only WAV and Ogg. AudioSystem::Init starts the
// load on a worker (Preload), once the desktop's window is up; whoever needs it first waits for it.
#include <SDL2/SDL_mixer.h>

#include <string>

namespace engine {

struct MixerLibrary {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_ReserveChannels) ReserveChannels = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;

    // The library's functions, loaded the first time (or waiting for a Preload under way); null
    // when it cannot be loaded or lacks one of them, with the reason in LoadError().
    static const MixerLibrary* Get();
    // Starts the load on a thread of its own and returns at once.
    static void Preload();
    static const std::string& LoadError();
};

}  // namespace engine
