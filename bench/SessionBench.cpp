// The headless game over a long session, as balance runs play it: game-seconds per wall-second
// of a fresh player in minutes 1-10 (the field still filling), 11-20 (full) and 91-100 (role
// level 38 or so: the shop holds as many previews, which must not make later minutes dearer).
// Goal: at least 2000 game-s per s, and minutes 91-100 as cheap as minutes 11-20. Run it on its
// own (--benchmark_filter=Session): a process holds one game, and the other benchmarks keep theirs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/runner/GameHost.h"
#include "app/runner/RunnerOptions.h"
#include "bench/BenchGame.h"
#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "game/player/PlayerData.h"

namespace {

using bench::kFrame;
constexpr int kFramesPerMinute = 3600;

// A headless game in its own data folder; `record` (a save record text) when not a new player.
std::unique_ptr<app::GameHost> Boot(const std::string& record) {
    if (record.empty()) return bench::BootBenchGame("sessionbench", 17);
    return bench::BootBenchGame("sessionbench", 17, [&record](const std::string& dataDir) {
        std::string error;
        auto store = engine::SqlitePrefStore::Open(dataDir + "/prefs.sqlite", &error);
        if (!store || !store->SetString(game::PlayerData::DATA_PLAYERINFO, record)) std::abort();
    });
}

// Plays `minutes` of game time; the wall seconds it took.
double Play(app::GameHost& host, int minutes) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < minutes * kFramesPerMinute; ++i) host.Frame(kFrame);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One fresh session of 100 game minutes; the whole session is the iteration's time.
void BM_SessionHundredMinutes(benchmark::State& state) {
    double first = 0, second = 0, last = 0;
    int level = 0;
    for (auto _ : state) {
        // Leaked on purpose, as in FieldBench: a scene torn down at exit outlives the statics.
        app::GameHost* host = Boot("").release();
        first = Play(*host, 10);
        second = Play(*host, 10);
        Play(*host, 70);
        last = Play(*host, 10);
        level = game::PlayerData::Instance().Data().nRoleUnlockLevel;
    }
    state.counters["min1_10"] = 600.0 / first;
    state.counters["min11_20"] = 600.0 / second;
    state.counters["min91_100"] = 600.0 / last;
    state.counters["level_at_100"] = level;
}
// One process holds one game: a single session.
BENCHMARK(BM_SessionHundredMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
