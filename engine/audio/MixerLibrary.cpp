#include "engine/audio/MixerLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <thread>

namespace engine {
namespace {

constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

struct Loaded {
    std::once_flag once;
    MixerLibrary functions;
    bool ok = false;
    std::string error;
};

Loaded& State() {
    static Loaded loaded;
    return loaded;
}

template <typename F>
bool Find(void* library, const char* name, F& slot, std::string& error) {
    slot = reinterpret_cast<F>(dlsym(library, name));
    if (!slot && error.empty()) error = std::string(kLibrary) + " has no " + name;
    return slot != nullptr;
}

void Load(Loaded& s) {
    // Kept open for the rest of the run: chunks and the device live as long as the process.
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        s.error = std::string("cannot load ") + kLibrary + ": " + (why ? why : "unknown reason");
        return;
    }
    MixerLibrary& f = s.functions;
    bool all = true;
    all &= Find(library, "Mix_OpenAudio", f.OpenAudio, s.error);
    all &= Find(library, "Mix_CloseAudio", f.CloseAudio, s.error);
    all &= Find(library, "Mix_Init", f.Init, s.error);
    all &= Find(library, "Mix_Quit", f.Quit, s.error);
    all &= Find(library, "Mix_AllocateChannels", f.AllocateChannels, s.error);
    all &= Find(library, "Mix_ReserveChannels", f.ReserveChannels, s.error);
    all &= Find(library, "Mix_PlayChannel", f.PlayChannel, s.error);
    all &= Find(library, "Mix_HaltChannel", f.HaltChannel, s.error);
    all &= Find(library, "Mix_Volume", f.Volume, s.error);
    all &= Find(library, "Mix_Playing", f.Playing, s.error);
    all &= Find(library, "Mix_Pause", f.Pause, s.error);
    all &= Find(library, "Mix_Resume", f.Resume, s.error);
    all &= Find(library, "Mix_LoadWAV_RW", f.LoadWAV_RW, s.error);
    all &= Find(library, "Mix_FreeChunk", f.FreeChunk, s.error);
    s.ok = all;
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
    return State().error;
}

}  // namespace engine
