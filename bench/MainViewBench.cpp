// The real main view drawn by the GL renderer, offscreen at the phone size the window opens with
// (375 x 667 pixels): a booted game on the idle field at role level 68, every shop entry unlocked
// (68 previews, four of them on screen), 26 roles of levels 50 to 67 turning on the field. One
// iteration is a whole frame of the desktop game: the game's frame, the UI draw list, the scene
// and the UI gathered and handed to the render thread, then shown, as the desktop does it (the
// draw of one frame runs beside the making of the next). BM_MainViewFrameSingleThread draws on
// the calling thread and finishes every frame, for comparison. Goals: 60 frames a second
// (16.7 ms wall) and the main thread's CPU within 4 ms; run with LP_NUM_THREADS=4 as scripts/test
// does.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "app/runner/GameHost.h"
#include "app/runner/RenderSetup.h"
#include "app/runner/RunnerOptions.h"
#include "app/shell/Shell.h"
#include "bench/BenchGame.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "engine/render/Renderer.h"
#include "game/av/ParticleEmitter.h"
#include "game/player/PlayerData.h"
#include "game/player/SaveRecordWriter.h"

namespace {

using bench::kFrame;

// A saved player who has every role: 26 roles of levels 50 to 67 on the field.
void SaveLevel68Player(const std::string& dataDir) {
    game::PlayerInfo info;
    info.Gold = "123456789012345678901234567890";
    info.nRoleUnlockLevel = 68;
    info.bGuideFinish = true;
    info.listExistRole.assign(30, 0);
    for (size_t i = 0; i < 26; ++i) info.listExistRole[i] = 50 + static_cast<int>(i * 7 % 18);
    std::string error;
    auto store = engine::SqlitePrefStore::Open(dataDir + "/prefs.sqlite", &error);
    if (!store || !store->SetString(game::PlayerData::DATA_PLAYERINFO, game::SaveRecordWriter::Write(info)))
        std::abort();
}

// A booted game with that player, drawn as the desktop shell draws it.
class DrawnGame {
public:
    DrawnGame(int width, int height) {
        // Headless for a fixed frame time; pictures are turned on below.
        host_ = bench::BootBenchGame("mainviewbench", 3, SaveLevel68Player);
        engine::Animator::SetPosesApplied(true);
        game::ParticleEmitter::SetSimulationEnabled(true);
        single_ = app::CreateOffscreenRenderer(width, height, &error_);
        if (single_) threaded_ = app::CreateOffscreenRenderer(width, height, &error_, true);
        if (single_) app::UseRendererTextMetrics();
        // The logo's 1.5 s, Game_Start, the field's roles land and the shop scrolls to the end.
        for (int i = 0; i < 300; ++i) Frame(false);
        // The threaded renderer's first frames upload every page and picture.
        for (int i = 0; i < 30; ++i) Frame(true);
        if (threaded_) threaded_->Finish();
    }

    void Frame(bool threaded) {
        host_->Frame(kFrame);
        engine::Renderer* renderer = Renderer(threaded);
        if (!renderer) return;
        app::BuildUIFrame(host_->Scene(), list_);
        renderer->Render(host_->Scene(), list_);
        if (threaded)
            renderer->Present();
        else
            renderer->Finish();
    }

    engine::Renderer* Renderer(bool threaded) const { return threaded ? threaded_.get() : single_.get(); }
    const std::string& Error() const { return error_; }

private:
    std::unique_ptr<app::GameHost> host_;
    std::unique_ptr<engine::Renderer> single_, threaded_;
    engine::UIDrawList list_;
    std::string error_;
};

DrawnGame& Game() {
    // Never destroyed, as in FieldBench: the scene must not outlive the statics it talks to.
    static DrawnGame* game = new DrawnGame(375, 667);
    return *game;
}

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void MainViewFrame(benchmark::State& state, bool threaded) {
    DrawnGame& game = Game();
    engine::Renderer* renderer = game.Renderer(threaded);
    if (!renderer) {
        state.SkipWithError(game.Error().c_str());
        return;
    }
    const double before = ThreadSeconds();
    for (auto _ : state) game.Frame(threaded);
    renderer->Finish();
    const engine::RenderStats s = renderer->LastFrameStats();
    state.counters["mainThreadMs"] =
        benchmark::Counter((ThreadSeconds() - before) * 1e3 / static_cast<double>(state.iterations()));
    state.counters["cameras"] = s.cameras;
    state.counters["camerasSkipped"] = s.camerasSkipped;
    state.counters["draws"] = s.drawCalls;
    state.counters["triangles"] = s.triangles;
    state.counters["culled"] = s.culled;
    state.counters["hidden"] = s.hidden;
}
void BM_MainViewFrame(benchmark::State& state) { MainViewFrame(state, true); }
void BM_MainViewFrameSingleThread(benchmark::State& state) { MainViewFrame(state, false); }

// Wall time is the frame time; the CPU column adds the render thread's and llvmpipe's own
// threads (process time).
BENCHMARK(BM_MainViewFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_MainViewFrameSingleThread)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->MinTime(3.0);

}  // namespace
