// The largest shipped battle simulated headless: the hero, the level's partners and its 26
// enemies on a five-segment route, fighting to the end. Goals: at least 300 game-seconds per
// wall-second, no frame over 2 ms, and the route with its navigation mesh built in under 16 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/runner/GameHost.h"
#include "app/runner/RunnerOptions.h"
#include "bench/BenchGame.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/BattleRoster.h"
#include "game/battle/Charactor.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/player/CHelperEconomy.h"
#include "game/player/PlayerData.h"
#include "game/tables/CTBLInfo.h"
#include "game/world/MonsterGroup.h"
#include "game/world/SceneMgr.h"

namespace {

using bench::kFrame;
constexpr int kLargestLevel = 100610;  // five waves, 26 enemies

// A booted headless game in a fresh data folder, past the logo, then in the battle state.
class BattleGame {
public:
    BattleGame() {
        host_ = bench::BootBenchGame("battlebench", 5);
        bench::PlayPastTheLogo(*host_);
        game::PlayerInfo& data = game::PlayerData::Instance().Data();
        data.nCurSelectLevel = kLargestLevel;
        // A squad about as strong as the enemies (their role level), so the fight lasts.
        const game::SceneLevelInfo* level = game::CTBLInfo::Instance().GetSceneLevelInfo(kLargestLevel);
        if (!level) std::abort();
        data.nRoleUnlockLevel = std::min(68, level->nMonsterLevel + 4);
        // A player this far on owns every weapon: the hero hits as hard as the game allows.
        data.listWeapon.clear();
        for (const game::WeaponInfo& w : game::CTBLInfo::Instance().GetListWeaponInfo())
            data.listWeapon.push_back(w.nId);
        game::MessageCenter::SendMessage(game::MessageType::Main_Battle);  // the field goes
        host_->Frame(kFrame);
    }

    // The fight state's placing, as it does it: enemies at their wave positions, the squad at the
    // end of its entry walk; then everyone starts.
    void Place() {
        game::BattleRoster& roster = game::BattleRoster::Instance();
        roster.ClearAllCharactor();
        for (int i = 0; i < 70; ++i) host_->Frame(kFrame);  // the old ones go
        const game::CTBLInfo& tables = game::CTBLInfo::Instance();
        const game::SceneLevelInfo* level = tables.GetSceneLevelInfo(kLargestLevel);
        const game::RoleInfo* enemy = tables.GetRoleInfo(level->nMonsterLevel);
        auto waves = game::ParseMonsterGroup(level->strMonsterGroup);
        auto placed = game::PlaceMonsterWaves(*waves);
        for (size_t w = 0; w < placed.size(); ++w)
            for (size_t e = 0; e < placed[w].size(); ++e) roster.CreateEnemy(*enemy, (*waves)[w][e].type, placed[w][e]);
        const int top = game::PlayerData::Instance().Data().nRoleUnlockLevel;
        game::Charactor* hero = roster.CreateHero(*tables.GetRoleInfo(top), 1);
        hero->GetNode()->SetPosition({0.0f, 0.0f, 0.0f});
        auto offsets = game::CHelper::GetRandomPoint(level->nPersonNum);
        for (int i = 0; i < level->nPersonNum; ++i) {
            game::Charactor* p = roster.CreatePartner(*tables.GetRoleInfo(std::max(1, top - i)), 1, offsets[i]);
            p->GetNode()->SetPosition(offsets[i] + glm::vec3(0.0f, 0.0f, -1.0f));
        }
        // Ten times as tough as the table makes them, so the squad fights through all five
        // waves (with the table's numbers it falls in the first two) and every wave is measured.
        for (auto& member : roster.listPartner)
            if (game::Charactor* c = member.Get()) c->fCurHp = c->fHp = c->fHp * 10.0f;
        roster.StartLevelGame();
    }
    bool Over() const { return !game::BattleRoster::Instance().CheckAliveCharactor(); }
    void Frame() { host_->Frame(kFrame); }

private:
    std::unique_ptr<app::GameHost> host_;
};

double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

BattleGame& Game() {
    // Never destroyed, as in the field benchmark: the scene's teardown would outlive its statics.
    static BattleGame* game = new BattleGame();
    return *game;
}

// One whole battle per iteration (to its end, at most ten game minutes), frames timed one by one.
void BM_LargestBattle(benchmark::State& state) {
    BattleGame& game = Game();
    game::SceneMgr::Instance().OnSelectFightScene();
    double gameSeconds = 0.0, worstFrame = 0.0, frames = 0.0, enemiesLeft = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        game::BattleRandom().Seed(5);
        game.Place();
        state.ResumeTiming();
        int n = 0;
        while (!game.Over() && n < 36000) {
            // This thread's CPU time: on a busy machine the wall clock also counts other programs.
            const double t0 = ThreadMs();
            game.Frame();
            worstFrame = std::max(worstFrame, ThreadMs() - t0);
            ++n;
        }
        gameSeconds += n * kFrame;
        frames += n;
        enemiesLeft = static_cast<double>(game::BattleRoster::Instance().listEnemy.size());
    }
    state.counters["game_s_per_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["battle_game_s"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["worst_frame_cpu_ms"] = worstFrame;
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
    state.counters["enemies_left"] = enemiesLeft;
}
BENCHMARK(BM_LargestBattle)->Unit(benchmark::kMillisecond)->Iterations(10);

// Building the largest level's route: five segment copies and their navigation mesh.
void BM_BattleRouteBuild(benchmark::State& state) {
    Game();
    for (auto _ : state) game::SceneMgr::Instance().OnSelectFightScene();
}
BENCHMARK(BM_BattleRouteBuild)->Unit(benchmark::kMillisecond);

}  // namespace
