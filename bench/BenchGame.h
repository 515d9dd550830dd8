#pragma once
// The benchmarks' game: a headless GameHost booted in a fresh data folder of its own, run by the
// same frame driver as the game. A failed boot ends the benchmark at once.
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/runner/GameHost.h"
#include "app/runner/RunnerOptions.h"
#include "engine/core/Log.h"

namespace bench {

constexpr float kFrame = 1.0f / 60.0f;

// A new player, unless `prepare`, called with the new data folder before the boot, stores the
// player to start from. `name` tells the benchmarks' folders apart (/tmp/hc-NAME-XXXXXX).
inline std::unique_ptr<app::GameHost> BootBenchGame(const std::string& name, unsigned long long seed,
                                                    const std::function<void(const std::string&)>& prepare = {}) {
    engine::Log::SetEcho(false);
    std::string pattern = "/tmp/hc-" + name + "-XXXXXX";
    app::RunnerOptions options;
    options.headless = true;
    options.fresh = !prepare;
    options.seed = seed;
    options.dataDir = mkdtemp(pattern.data()) ? pattern : "/tmp/hc-" + name;
    if (prepare) prepare(options.dataDir);
    auto host = std::make_unique<app::GameHost>();
    std::string error;
    if (!host->Boot(options, &error)) std::abort();
    return host;
}

// Frames until the logo has gone and "Game_Start" has built the states.
inline void PlayPastTheLogo(app::GameHost& host, int frames = 120) {
    for (int i = 0; i < frames; ++i) host.Frame(kFrame);
}

}  // namespace bench
