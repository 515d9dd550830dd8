#pragma once
// What the balance simulator measures while it plays, and the summary line and CSV it writes
// from that: when each role level was first reached, when each battle level was first cleared
// and each weapon first owned, and how long roles stood alone on the field.
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "app/runner/BalanceSimulator.h"

namespace app {

class SimulationLog {
public:
    // One sample a second of play: the field's role levels (0 for an empty slot), the player's
    // role level, cleared levels and weapons.
    void Sample(double playTime, const std::vector<int>& field, int level, const std::vector<int>& cleared,
                const std::vector<int>& weapons);
    double LoneMax() const { return loneMax_; }
    // The longest stretch alone among those that began between `from` and `until` seconds of
    // play, counted up to `until`.
    double LoneMax(double from, double until) const;
    // The longest stretch after `from` without a new role level, a won battle or a new weapon.
    double LongestQuiet(double from, double end) const;
    const std::map<int, double>& Reached() const { return reached_; }
    const std::map<int, double>& ClearedAt() const { return clearedAt_; }
    const std::map<int, double>& WeaponAt() const { return weaponAt_; }

private:
    std::map<int, double> reached_;                     // role level -> first play time
    std::map<int, double> clearedAt_;                   // battle level id -> first clear
    std::map<int, double> weaponAt_;                    // weapon id -> first owned
    std::map<int, double> aloneSince_;                  // role level standing alone -> since
    std::vector<std::pair<double, double>> stretches_;  // (start, length) of finished lone stretches
    double loneMax_ = 0.0;
    double last_ = 0.0;
};

bool WriteSimulationCsv(const std::string& file, const std::vector<SimulationRow>& rows, bool withDay);
// The summary line: policy, hours, the times of levels 10-40, the longest wait among the first
// 30 levels, the figures at 30 minutes, the time of each chapter's last level and of the end of
// content, and the quiet and lone figures after the first hour.
void PrintSimulationSummary(std::ostream& out, const std::string& policy, double hours,
                            const std::vector<SimulationRow>& rows, const SimulationLog& log, double dayLength);

}  // namespace app
