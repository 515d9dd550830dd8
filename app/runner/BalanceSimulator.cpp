#include "app/runner/BalanceSimulator.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "app/runner/GameHost.h"
#include "app/runner/PlayStatus.h"
#include "app/runner/ScratchGame.h"
#include "app/runner/ScriptRunner.h"
#include "app/runner/SimulatedPlayer.h"
#include "app/runner/SimulationSummary.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/player/PlayerData.h"

namespace app {
namespace {

constexpr long kFramesPerSecond = 60;
constexpr long kRowSeconds = 10;
// The casual player's day: three sessions of ten minutes.
constexpr double kSessionSeconds = 600.0;
constexpr int kSessionHours[] = {8, 13, 20};

// Play time: the unscaled game clock, summed over the restarts between sessions.
class PlayClock {
public:
    double Now() {
        const double real = engine::Time::RealTime();
        total_ += real >= last_ ? real - last_ : real;
        last_ = real;
        return total_;
    }

private:
    double total_ = 0.0;
    double last_ = 0.0;
};

// The next casual session after session `index` (from 0) of a run starting on `first`'s day.
engine::DateTime SessionStart(const engine::DateTime& first, int index) {
    const int day = index / 3;
    const int hour = kSessionHours[index % 3];
    return first.AddSeconds(static_cast<int64_t>(day) * 86400 + static_cast<int64_t>(hour - 8) * 3600);
}

}  // namespace

int RunBalanceSimulator(const RunnerOptions& options) {
    const std::string policyName = options.policy.empty() ? "shop" : options.policy;
    SimulatedPlayer::Policy policy;
    if (!SimulatedPlayer::PolicyOf(policyName, &policy)) {
        std::cerr << "--policy is idle, shop, full, active or casual, not " << policyName << "\n";
        return 2;
    }
    const bool casual = policyName == "casual";
    // A folder of its own: the simulation starts a new player and must never touch a real save.
    RunnerOptions o;
    o.assetsDir = options.assetsDir;
    o.seed = options.seed.value_or(1);
    o.clock = options.clock.value_or(casual ? "2026-01-05 08:00:00" : "2026-01-05 09:00:00");
    const std::string startClock = *o.clock;
    engine::Log::SetEchoLevel(engine::LogLevel::Warning);

    std::vector<SimulationRow> rows;
    SimulationLog log;
    {
        ScratchGame game("simulate");
        std::string error;
        if (!game.Boot(o, &error)) {
            std::cerr << error << "\n";
            return 2;
        }
        GameHost& host = game.Host();
        ScriptRunner& runner = game.Runner();
        // Adverts play as long as a real one; the player sits through each.
        runner.Run("ad complete 15\n");
        const engine::DateTime first = *engine::DateTime::ParseIsoText(startClock);

        SimulatedPlayer player(policy, runner, host);
        GoldRateMeter meter;
        PlayClock clock;
        const double seconds = *options.simulateHours * 3600.0;
        int session = 0;
        double nextRow = 0.0, started = 0.0;
        for (double t = clock.Now(); nextRow <= seconds + 1e-6; t = clock.Now()) {
            if (casual && t - started >= kSessionSeconds) {
                // The session ends: the game is closed, and reopened at the next session's hour.
                runner.Run("quit\n");
                ++session;
                runner.Run("set-clock \"" + SessionStart(first, session).ToIsoText() + "\"\n");
                runner.Run("restart\nwait 1\n");  // the save is loaded by then
                meter = GoldRateMeter();
                started = clock.Now();
                continue;
            }
            if (t >= 3.0) player.Act(t);
            const game::PlayerInfo& data = game::PlayerData::Instance().Data();
            log.Sample(t, data.listExistRole, data.nRoleUnlockLevel, data.listPassLevel, data.listWeapon);
            const PlayStatus status = CurrentPlayStatus(meter, t);
            if (t + 1e-6 >= nextRow) {
                SimulationRow row;
                row.time = nextRow;  // the row's nominal time: taps and restarts take odd frames
                nextRow += kRowSeconds;
                row.level = status.level;
                row.gold = status.gold.get_str();
                row.goldPerSecond = status.goldPerSecond;
                row.stone = status.stone;
                row.cleared = static_cast<int>(data.listPassLevel.size());
                row.battlesWon = player.Counts().battlesWon;
                row.battlesLost = player.Counts().battlesLost;
                row.weapon =
                    data.listWeapon.empty() ? 0 : *std::max_element(data.listWeapon.begin(), data.listWeapon.end());
                row.loneMax = log.LoneMax();
                row.day = casual ? session / 3 + 1 : 0;
                rows.push_back(row);
            }
            runner.RunFrames(kFramesPerSecond);
        }
        host.Quit();
    }

    if (!WriteSimulationCsv(options.csv, rows, casual)) {
        std::cerr << "cannot write " << options.csv << "\n";
        return 1;
    }
    PrintSimulationSummary(std::cout, policyName, *options.simulateHours, rows, log,
                           casual ? 3 * kSessionSeconds : 0.0);
    if (!options.plot.empty()) {
        std::string error;
        if (!DrawSimulationPlot(rows, "策略 " + policyName, options.plot, &error)) {
            std::cerr << "plot " << options.plot << ": " << error << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace app
