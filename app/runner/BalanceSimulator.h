#pragma once
// herocircle --simulate HOURS [--policy idle|shop|full] --csv FILE [--plot FILE.png]: an automatic
// player on the headless game at full speed, in a data folder of its own (the player's save is
// never touched). Policies: idle never buys; shop buys the best role it can afford whenever a slot
// is free; full also takes every free merge acceleration. All of them close the role card as a
// player would. One CSV row per simulated 10 s (time_s,level,gold,gold_per_s,stone), a plot of
// level and gold per second over time, and a summary of the pacing on stdout.
#include <string>
#include <vector>

#include "app/runner/RunnerOptions.h"

namespace app {

struct SimulationRow {
    double time = 0.0;  // game seconds
    int level = 0;
    std::string gold;  // decimal digits
    double goldPerSecond = 0.0;
    int stone = 0;
};

int RunBalanceSimulator(const RunnerOptions& options);

// The plot of one run, drawn by the offscreen renderer; false with `error` when it cannot be made.
bool DrawSimulationPlot(const std::vector<SimulationRow>& rows, const std::string& title, const std::string& file,
                        std::string* error);

}  // namespace app
