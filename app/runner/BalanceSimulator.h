#pragma once
// herocircle --simulate HOURS [--policy idle|shop|full|active|casual] --csv FILE [--plot FILE.png]:
// an automatic player (SimulatedPlayer.h) on the headless game at full speed, in a data folder of
// its own (the player's save is never touched). HOURS counts play time; casual plays as active in
// sessions of 10 minutes at 08:00, 13:00 and 20:00, closing the game in between and reopening it
// with the clock moved on (so its offline earnings are taken), and HOURS is the sum of its
// sessions. One CSV row per 10 s of play (time_s,level,gold,gold_per_s,stone,cleared,
// battles_won,battles_lost,weapon,lone_max_s, and day for casual), a plot of level and gold per
// second over time, and a summary of the pacing on stdout.
#include <string>
#include <vector>

#include "app/runner/RunnerOptions.h"

namespace app {

struct SimulationRow {
    double time = 0.0;  // seconds of play
    int level = 0;
    std::string gold;  // decimal digits
    double goldPerSecond = 0.0;
    int stone = 0;
    int cleared = 0;  // battle levels cleared
    int battlesWon = 0;
    int battlesLost = 0;
    int weapon = 0;        // the strongest weapon owned
    double loneMax = 0.0;  // the longest any role on the field has stood alone so far, seconds
    int day = 0;           // casual: calendar day of the session, from 1 (0 otherwise)
};

int RunBalanceSimulator(const RunnerOptions& options);

// The plot of one run, drawn by the offscreen renderer; false with `error` when it cannot be made.
bool DrawSimulationPlot(const std::vector<SimulationRow>& rows, const std::string& title, const std::string& file,
                        std::string* error);

}  // namespace app
