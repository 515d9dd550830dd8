// Battles played by the headless game through the fight state, in a process of their own (the
// battle benchmarks keep their game in the battle state). BM_FightWholeLevel: level 100101 from
// the start message to the settlement (the entry, the fight, the end) for a player whose best
// hero is level 12, on the null renderer. Goal: under 1 s wall. BM_RenderLargestFight: one frame
// on the offscreen GL renderer at the reference size with the largest battle on screen (level
// 100610: 26 enemies and a squad of 7 with bars, damage texts and the HUD) - the game's own draw
// list built and drawn. draw:2 draws as the desktop does, on the render thread while the game
// makes the next frame; draw:1 on the calling thread. Goal: under 4 ms of main-thread CPU with
// LP_NUM_THREADS=4.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/runner/GameHost.h"
#include "app/runner/RenderSetup.h"
#include "app/runner/RunnerOptions.h"
#include "app/shell/Shell.h"
#include "bench/BenchGame.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/UIDrawList.h"
#include "game/av/ParticleEmitter.h"
#include "game/battle/FightState.h"
#include "game/core/GameMgr.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/player/PlayerData.h"
#include "game/world/FightRoster.h"

namespace {

using bench::kFrame;

// A booted headless game in a fresh data folder, past the logo, on the idle field.
class FightGame {
public:
    FightGame() {
        host = bench::BootBenchGame("fightbench", 7);
        bench::PlayPastTheLogo(*host, 150);
    }

    // Selects `level` and posts the start message, as the map's challenge button does.
    bool Start(int level, int heroLevel) {
        game::PlayerInfo& data = game::PlayerData::Instance().Data();
        data.nRoleUnlockLevel = heroLevel;
        data.nCurSelectLevel = level;
        game::MessageCenter::SendMessage(game::MessageType::Main_Battle);
        return State() == game::EM_StateID::Fight;
    }
    // Frames until the battle has settled; the frames run, or -1 past `limit`.
    long PlayToSettlement(long limit) {
        for (long f = 0; f < limit; ++f) {
            host->Frame(kFrame);
            const game::FightState* fight = game::CurrentFightState();
            if (fight && fight->Phase() == game::EM_FightPhase::Ended) return f + 1;
        }
        return -1;
    }
    // Back to the field without a reward, as the settlement's way out.
    void Leave() {
        game::MessageCenter::SendMessage(game::MessageType::Level_ExitFight);
        host->Frame(kFrame);
    }
    game::EM_StateID State() const {
        game::GameMgr* mgr = game::GameMgr::Find();
        return mgr ? mgr->GetGameState() : game::EM_StateID::None;
    }

    std::unique_ptr<app::GameHost> host;
};

FightGame& Game() {
    // Never destroyed: tearing the scene down at exit would outlive the statics it talks to.
    static FightGame* game = new FightGame();
    return *game;
}

void BM_FightWholeLevel(benchmark::State& state) {
    FightGame& game = Game();
    long frames = 0;
    for (auto _ : state) {
        if (!game.Start(100101, 12)) {
            state.SkipWithError("the battle did not start");
            return;
        }
        frames = game.PlayToSettlement(60L * 600);
        state.PauseTiming();
        if (frames < 0) {
            state.SkipWithError("the battle did not end");
            return;
        }
        game.Leave();
        state.ResumeTiming();
    }
    state.counters["game_s"] = static_cast<double>(frames) * kFrame;
}
BENCHMARK(BM_FightWholeLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

// state.range(0): 2 the whole frame drawn on the render thread, 1 drawn on this thread, 0 the
// game's frame only (logic, poses, no drawing).
void BM_RenderLargestFight(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    const bool threaded = state.range(0) == 2;
    FightGame& game = Game();
    std::string error;
    std::unique_ptr<engine::Renderer> renderer = app::CreateOffscreenRenderer(750, 1334, &error, threaded);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    app::UseRendererTextMetrics();
    engine::Animator::SetPosesApplied(true);
    game::ParticleEmitter::SetSimulationEnabled(true);
    // A strong squad keeps everyone alive and on screen while the two sides meet.
    if (!game.Start(100610, 68)) {
        state.SkipWithError("the battle did not start");
        return;
    }
    for (int i = 0; i < 60 * 7; ++i) game.host->Frame(kFrame);
    engine::UIDrawList list;
    for (auto _ : state) {
        game.host->Frame(kFrame);
        if (!draw) continue;
        list = engine::UIDrawList{};
        app::BuildUIFrame(game.host->Scene(), list);
        renderer->Render(game.host->Scene(), list);
        // The threaded draw runs on while the next frame is made; the next Render waits for it.
        if (threaded)
            renderer->Present();
        else
            renderer->Finish();
    }
    renderer->Finish();
    if (game::FightRoster* roster = game::GetFightRoster()) {
        state.counters["enemies"] = static_cast<double>(roster->Enemies().size());
        state.counters["squad"] = static_cast<double>(roster->Squad().size());
    }
    const engine::RenderStats s = renderer->LastFrameStats();
    state.counters["draws"] = s.drawCalls;
    state.counters["uiDraws"] = s.uiDrawCalls;
    state.counters["triangles"] = s.triangles;
    engine::Animator::SetPosesApplied(false);
    game::ParticleEmitter::SetSimulationEnabled(false);
    game.Leave();
}
BENCHMARK(BM_RenderLargestFight)
    ->Arg(2)
    ->ArgName("draw")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120)
    ->UseRealTime();
BENCHMARK(BM_RenderLargestFight)->Arg(1)->ArgName("draw")->Unit(benchmark::kMillisecond)->Iterations(120);
BENCHMARK(BM_RenderLargestFight)->Arg(0)->ArgName("draw")->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace
