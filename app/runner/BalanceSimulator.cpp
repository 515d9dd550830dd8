/*
 * Plays a new game without a window under a simple buying policy and measures how fast it
 * progresses. Each simulated second runs 60 frames, then either closes a dialog or acts for the
 * policy, and then samples the player's status. The samples fill the CSV rows and the map of first
 * times per level, which outlive the game itself. The files and the summary are written only after
 * the game has quit and its folder is gone.
 */
#include "app/runner/BalanceSimulator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include <unistd.h>

#include "app/runner/GameHost.h"
#include "app/runner/PlayStatus.h"
#include "app/runner/ScriptRunner.h"
#include "app/runner/UIScriptCommands.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/field/PlayerManager.h"
#include "game/player/PlayerData.h"
#include "game/screens/UIMain_View.h"
#include "game/screens/UIRoleItem.h"
#include "game/ui/UIManager.h"

namespace app {
namespace {

constexpr long kFramesPerSecond = 60;
constexpr long kRowSeconds = 10;

// The best role the player can afford now, bought through the shop entry's own buy.
void BuyBest(engine::Scene& scene) {
    // No free slot means no purchase. At most one role is bought per call, hence one per simulated
    // second.
    if (!game::PlayerManager::Instance().CheckRoleIsHaveSpare()) return;
    const mpz_class& gold = game::PlayerData::Instance().Gold();
    game::UIRoleItem* best = nullptr;
    for (game::UIRoleItem* item : scene.FindObjectsOfType<game::UIRoleItem>(true)) {
        if (item->State() != game::EM_UIRoleState::Buy || !item->Info()) continue;
        // Compared as big integers, so late-game prices cannot overflow; a price equal to the gold
        // still counts as affordable.
        if (mpz_class(item->ClickInfo().Gold) > gold) continue;
        // The highest level wins, whatever it costs; among equals the first one found stays.
        if (!best || item->Info()->nLevel > best->Info()->nLevel) best = item;
    }
    if (best) best->OnBtnClickBuyPerson();
}

void TakeFreeAcceleration(engine::Scene& scene) {
    for (game::UIMain_View* view : scene.FindObjectsOfType<game::UIMain_View>()) view->CheckFreeAcc();
}

bool CloseDialogs(ScriptRunner& runner) {
    game::UIManager* ui = game::UIManager::InstanceIfExists();
    if (!ui || ui->StackedForms().empty()) return false;
    // One step back per call. The caller then skips buying for that second, as a player facing a
    // dialog could not reach the shop.
    runner.Run("back\n");
    return true;
}

std::string Minutes(double seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f min", seconds / 60.0);
    return buf;
}

}  // namespace

int RunBalanceSimulator(const RunnerOptions& options) {
    const std::string policy = options.policy.empty() ? "shop" : options.policy;
    if (policy != "idle" && policy != "shop" && policy != "full") {
        std::cerr << "--policy is idle, shop or full, not " << policy << "\n";
        return 2;
    }
    // A folder of its own: the simulation starts a new player and must never touch a real save.
    namespace fs = std::filesystem;
    // The process id keeps simultaneous simulations apart; the removal below clears what an
    // earlier process with the same id may have left.
    const fs::path dir = fs::temp_directory_path() / ("herocircle-simulate-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    RunnerOptions o;
    o.headless = true;
    o.fresh = true;
    o.dataDir = dir.string();
    o.assetsDir = options.assetsDir;
    // Seed and clock fall back to fixed values, so runs without these options start from the same
    // conditions and can be compared.
    o.seed = options.seed.value_or(1);
    o.clock = options.clock.value_or("2026-01-05 09:00:00");
    engine::Log::SetEchoLevel(engine::LogLevel::Warning);

    std::vector<SimulationRow> rows;
    std::map<int, double> reached;  // level -> first time
    {
        // The host lives in a block of its own so that it is destroyed before its data folder is
        // removed.
        GameHost host;
        std::string error;
        if (!host.Boot(o, &error)) {
            std::cerr << error << "\n";
            return 2;
        }
        std::ostringstream quiet;
        ScriptRunner runner(host, quiet, std::cerr);
        AddUIScriptCommands(runner, host);
        ApplyScriptExtensions(runner, host);

        GoldRateMeter meter;
        // Half an hour gives 1800 steps; as the loop includes both ends, it takes 1801 samples and
        // keeps 181 rows.
        const long seconds = std::lround(*options.simulateHours * 3600.0);
        for (long s = 0; s <= seconds; ++s) {
            // Second 0 is sampled before any frame has run, so the first row shows the starting
            // state.
            if (s > 0) runner.RunFrames(kFramesPerSecond);
            // The first three samples (0 to 2) leave the game alone, dialogs included. After that
            // even the idle policy closes dialogs.
            if (s >= 3 && !CloseDialogs(runner)) {
                if (policy != "idle") BuyBest(host.Scene());
                if (policy == "full" && s % 10 == 0) TakeFreeAcceleration(host.Scene());
            }
            const PlayStatus status = CurrentPlayStatus(meter, static_cast<double>(s));
            // Only the first sighting counts. A level passed within a single second gets no entry.
            if (!reached.count(status.level)) reached[status.level] = static_cast<double>(s);
            // Second 0 gives the first row, which the rows.back() of the summary relies on.
            if (s % kRowSeconds == 0)
                rows.push_back(
                    {static_cast<double>(s), status.level, status.gold.get_str(), status.goldPerSecond, status.stone});
        }
        host.Quit();
    }
    fs::remove_all(dir);

    std::ofstream csv(options.csv, std::ios::binary);
    csv << "time_s,level,gold,gold_per_s,stone\n";
    for (const SimulationRow& r : rows) {
        char rate[32];
        std::snprintf(rate, sizeof rate, "%.1f", r.goldPerSecond);
        csv << static_cast<long>(r.time) << "," << r.level << "," << r.gold << "," << rate << "," << r.stone << "\n";
    }
    // One test covers both a file that could not be opened and a failed write, because the stream
    // stays in its failed state.
    if (!csv.flush()) {
        std::cerr << "cannot write " << options.csv << "\n";
        return 1;
    }

    // The pacing figures the tables are tuned by.
    double worstGap = 0.0, previous = 0.0;
    int worstLevel = 0;
    // Levels reached at 40, 100 and 130 s give gaps of 40, 60 and 30 s, so the wait reported is 60
    // s for level 3. The walk ends at the first level without an entry; count() is asked first
    // because reached[level] would insert one.
    for (int level = 2; level <= 20 && reached.count(level); ++level) {
        if (reached[level] - previous > worstGap) {
            worstGap = reached[level] - previous;
            worstLevel = level;
        }
        previous = reached[level];
    }
    std::cout << "policy " << policy << ", " << *options.simulateHours << " h: level " << rows.back().level;
    for (int level : {10, 20, 30, 40})
        if (reached.count(level)) std::cout << ", level " << level << " at " << Minutes(reached[level]);
    std::cout << "; longest wait among the first 20 levels " << Minutes(worstGap) << " (for level " << worstLevel
              << ")";
    // The times are whole seconds, so the exact comparison holds; a run shorter than 30 minutes
    // prints nothing here.
    for (const SimulationRow& r : rows)
        if (r.time == 1800.0)
            std::cout << "; at 30 min level " << r.level << ", gold " << r.gold << ", " << std::lround(r.goldPerSecond)
                      << " gold/s";
    std::cout << "\n";

    if (!options.plot.empty()) {
        std::string error;
        if (!DrawSimulationPlot(rows, "策略 " + policy, options.plot, &error)) {
            std::cerr << "plot " << options.plot << ": " << error << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace app
