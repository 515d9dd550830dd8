// The headless game on a full idle field: simulated game-seconds per wall-second with 30 roles and
// merges under way, and the CPU time of one frame of game logic. Goals: at least 2000 game-seconds
// per second, and under 0.2 ms a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/runner/GameHost.h"
#include "app/runner/RunnerOptions.h"
#include "bench/BenchGame.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/field/PlayerManager.h"
#include "game/field/RoleCompose.h"
#include "game/player/PlayerData.h"
#include "game/tables/Constants.h"

namespace {

using bench::kFrame;

// A booted headless game in a fresh data folder, past the logo, on the idle field.
class FieldGame {
public:
    FieldGame() {
        host_ = bench::BootBenchGame("fieldbench", 11);
        bench::PlayPastTheLogo(*host_);
    }

    // Thirty roles in fifteen pairs of levels 1..15; leaving and entering the main state rebuilds
    // the field from the slot list, as after a battle.
    void FillField() {
        game::PlayerInfo& data = game::PlayerData::Instance().Data();
        data.nRoleUnlockLevel = 24;
        data.listExistRole.assign(game::Constants::NumberSyntheticPerson, 0);
        for (size_t i = 0; i < data.listExistRole.size(); ++i) data.listExistRole[i] = 1 + static_cast<int>(i / 2) % 15;
        game::MessageCenter::SendMessage(game::MessageType::Main_Battle);
        game::MessageCenter::SendMessage(game::MessageType::Level_ExitFight);
        for (int i = 0; i < 90; ++i) host_->Frame(kFrame);  // every restored role has landed
    }

    void Frame() { host_->Frame(kFrame); }
    size_t Roles() const { return game::PlayerManager::Instance().listCompose().size(); }

private:
    std::unique_ptr<app::GameHost> host_;
};

FieldGame& Game() {
    // Never destroyed: tearing the scene down at exit would run its components' OnDestroy after
    // the statics they talk to (the message bus, the singletons) are gone.
    static FieldGame* game = new FieldGame();
    return *game;
}

// One minute of game time per iteration, starting from a full field each time.
void BM_FieldGameSecondsPerSecond(benchmark::State& state) {
    FieldGame& game = Game();
    size_t roles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.FillField();
        roles = game.Roles();
        state.ResumeTiming();
        for (int i = 0; i < 3600; ++i) game.Frame();
    }
    state.counters["game_s_per_s"] = benchmark::Counter(60.0, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["roles_at_start"] = static_cast<double>(roles);
}
BENCHMARK(BM_FieldGameSecondsPerSecond)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One frame of the whole game loop on a full field while merges run; the field is refilled
// (outside the timing) every ten game seconds so it stays full.
void BM_FieldFrame(benchmark::State& state) {
    FieldGame& game = Game();
    game.FillField();
    int frames = 0;
    for (auto _ : state) {
        if (++frames == 600) {
            state.PauseTiming();
            game.FillField();
            frames = 0;
            state.ResumeTiming();
        }
        game.Frame();
    }
    state.counters["roles"] = static_cast<double>(game.Roles());
}
BENCHMARK(BM_FieldFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// One gold payment on a full field: every waiting role earns and floats its text (the busiest
// frame of the idle field comes every Idle_InsideGoldCd seconds).
void BM_FieldPayment(benchmark::State& state) {
    FieldGame& game = Game();
    game.FillField();
    for (int i = 0; i < 60; ++i) game.Frame();
    int paid = 0;
    for (auto _ : state) {
        paid = 0;
        for (auto& role : game::PlayerManager::Instance().listCompose())
            if (game::RoleCompose* r = role.Get(); r && r->curState() == game::EM_ComposeRoleState::Wait) {
                r->AddInsideGold();
                ++paid;
            }
        state.PauseTiming();
        for (int i = 0; i < 3; ++i) game.Frame();  // the texts float away and remove themselves
        state.ResumeTiming();
    }
    state.counters["paid"] = paid;
}
BENCHMARK(BM_FieldPayment)->Unit(benchmark::kMicrosecond);

}  // namespace
