// The page links SDL2_mixer in: a page cannot open libraries at run time, and its one download
// already holds every function the game uses.
#include "engine/audio/MixerLibrary.h"

namespace engine {

const MixerLibrary* MixerLibrary::Get() {
    static const MixerLibrary linked = [] {
        MixerLibrary f;
        f.OpenAudio = &Mix_OpenAudio;
        f.CloseAudio = &Mix_CloseAudio;
        f.Init = &Mix_Init;
        f.Quit = &Mix_Quit;
        f.AllocateChannels = &Mix_AllocateChannels;
        f.ReserveChannels = &Mix_ReserveChannels;
        f.PlayChannel = &Mix_PlayChannel;
        f.HaltChannel = &Mix_HaltChannel;
        f.Volume = &Mix_Volume;
        f.Playing = &Mix_Playing;
        f.Pause = &Mix_Pause;
        f.Resume = &Mix_Resume;
        f.LoadWAV_RW = &Mix_LoadWAV_RW;
        f.FreeChunk = &Mix_FreeChunk;
        return f;
    }();
    return &linked;
}

void MixerLibrary::Preload() {}

const std::string& MixerLibrary::LoadError() {
    static const std::string none;
    return none;
}

}  // namespace engine
