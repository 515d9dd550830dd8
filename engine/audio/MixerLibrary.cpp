#include "engine/audio/MixerLibrary.h"

#include <mutex>
#include <thread>

#include "engine/core/SharedLibrary.h"

namespace engine {
namespace {

constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

struct Loaded {
    std::once_flag once;
    // Kept open for the rest of the run: chunks and the device live as long as the process.
    SharedLibrary library;
    MixerLibrary functions;
    bool ok = false;
};

Loaded& State() {
    static Loaded loaded;
    return loaded;
}

void Load(Loaded& s) {
    SharedLibrary& library = s.library;
    MixerLibrary& f = s.functions;
    s.ok = library.Open(kLibrary) && library.Find("Mix_OpenAudio", f.OpenAudio) &&
           library.Find("Mix_CloseAudio", f.CloseAudio) && library.Find("Mix_Init", f.Init) &&
           library.Find("Mix_Quit", f.Quit) && library.Find("Mix_AllocateChannels", f.AllocateChannels) &&
           library.Find("Mix_ReserveChannels", f.ReserveChannels) && library.Find("Mix_PlayChannel", f.PlayChannel) &&
           library.Find("Mix_HaltChannel", f.HaltChannel) && library.Find("Mix_Volume", f.Volume) &&
           library.Find("Mix_Playing", f.Playing) && library.Find("Mix_Pause", f.Pause) &&
           library.Find("Mix_Resume", f.Resume) && library.Find("Mix_LoadWAV_RW", f.LoadWAV_RW) &&
           library.Find("Mix_FreeChunk", f.FreeChunk);
}

}  // namespace

const MixerLibrary* MixerLibrary::Get() {
    Loaded& s = State();
    std::call_once(s.once, [&s] { Load(s); });
    return s.ok ? &s.functions : nullptr;
}

void MixerLibrary::Preload() {
    // Detached: the load cannot be cut short, and a Get that comes first simply waits for it.
    static std::once_flag started;
    std::call_once(started, [] { std::thread([] { Get(); }).detach(); });
}

const std::string& MixerLibrary::LoadError() {
    Get();
    return State().library.Error();
}

}  // namespace engine
