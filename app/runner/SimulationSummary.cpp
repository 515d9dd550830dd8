/*
 * Condenses a simulated run into figures. Sample takes snapshots in time order and keeps the first
 * time of each level, clear and weapon, together with the stretches in which a field level stood
 * alone. LongestQuiet and LoneMax query those records over a time window, and
 * PrintSimulationSummary joins them with the rows into one line of text, while WriteSimulationCsv
 * needs the rows only. Times stay in seconds until they are printed.
 */
#include "app/runner/SimulationSummary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <set>

#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"

namespace app {
namespace {

std::string Minutes(double seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f min", seconds / 60.0);
    return buf;
}

std::string Hours(double seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f h", seconds / 3600.0);
    return buf;
}

}  // namespace

void SimulationLog::Sample(double t, const std::vector<int>& field, int level, const std::vector<int>& cleared,
                           const std::vector<int>& weapons) {
    // emplace leaves an existing key alone, so the first sighting stands. A jump from level 3 to 5
    // between two samples gives 4 and 5 the same time.
    for (int l = 1; l <= level; ++l) reached_.emplace(l, t);
    for (int id : cleared) clearedAt_.emplace(id, t);
    for (int id : weapons) weaponAt_.emplace(id, t);
    std::map<int, int> count;
    for (int l : field)
        if (l > 0) ++count[l];
    // A stretch ends when the level is gone from the field or has a twin. Looking up a missing
    // level adds a zero count, which the loop below skips because it wants exactly one.
    for (auto it = aloneSince_.begin(); it != aloneSince_.end();) {
        if (count[it->first] == 1) {
            ++it;
            continue;
        }
        stretches_.push_back({it->second, t - it->second});
        it = aloneSince_.erase(it);
    }
    // A level already alone keeps its earlier start.
    for (const auto& [l, n] : count)
        if (n == 1) aloneSince_.emplace(l, t);
    for (const auto& [l, since] : aloneSince_) loneMax_ = std::max(loneMax_, t - since);
    last_ = t;
}

// A stretch belongs to the window by its start and is cut at `until`: for 3600 to 7200, one
// starting at 7000 and lasting 500 counts 200, and one starting at 3500 counts nothing. Stretches
// still open run to the last sample.
double SimulationLog::LoneMax(double from, double until) const {
    double best = 0.0;
    for (const auto& [start, length] : stretches_)
        if (start >= from && start < until) best = std::max(best, std::min(start + length, until) - start);
    for (const auto& [l, since] : aloneSince_)
        if (since >= from && since < until) best = std::max(best, std::min(last_, until) - since);
    return best;
}

double SimulationLog::LongestQuiet(double from, double end) const {
    // The set sorts the three kinds of event into one timeline and merges equal times.
    std::set<double> events;
    for (const auto* m : {&reached_, &weaponAt_})
        for (const auto& [key, t] : *m) events.insert(t);
    for (const auto& [key, t] : clearedAt_) events.insert(t);
    double previous = from, longest = 0.0;
    for (double t : events) {
        if (t <= from) continue;
        if (t > end) break;
        longest = std::max(longest, t - previous);
        previous = t;
    }
    // The wait after the last event counts too: events at 4000 and 6000 in a window of 3600 to
    // 7200 give gaps of 400, 2000 and 1200, so 2000.
    return std::max(longest, end - previous);
}

bool WriteSimulationCsv(const std::string& file, const std::vector<SimulationRow>& rows, bool withDay) {
    // Binary mode keeps the line ends as a bare "\n" on every platform.
    std::ofstream csv(file, std::ios::binary);
    csv << "time_s,level,gold,gold_per_s,stone,cleared,battles_won,battles_lost,weapon,lone_max_s"
        << (withDay ? ",day" : "") << "\n";
    for (const SimulationRow& r : rows) {
        char rate[32];
        std::snprintf(rate, sizeof rate, "%.1f", r.goldPerSecond);
        csv << static_cast<long>(r.time) << "," << r.level << "," << r.gold << "," << rate << "," << r.stone << ","
            << r.cleared << "," << r.battlesWon << "," << r.battlesLost << "," << r.weapon << ","
            << std::lround(r.loneMax);
        if (withDay) csv << "," << r.day;
        csv << "\n";
    }
    // Flushing first brings a late write error into the stream's state; a file that did not open
    // also gives false.
    return static_cast<bool>(csv.flush());
}

void PrintSimulationSummary(std::ostream& out, const std::string& policy, double hours,
                            const std::vector<SimulationRow>& rows, const SimulationLog& log, double dayLength) {
    const std::map<int, double>& reached = log.Reached();
    double worstGap = 0.0, previous = 0.0;
    int worstLevel = 0;
    // Stops at the first level not reached. Level 2 is measured from the start of the run, so
    // times of 60 and 200 for levels 2 and 3 make 140 the worst gap.
    for (int level = 2; level <= 30 && reached.count(level); ++level) {
        if (reached.at(level) - previous > worstGap) {
            worstGap = reached.at(level) - previous;
            worstLevel = level;
        }
        previous = reached.at(level);
    }
    const double end = rows.empty() ? 0.0 : rows.back().time;
    out << "policy " << policy << ", " << hours << " h: level " << (rows.empty() ? 0 : rows.back().level);
    for (int level : {10, 20, 30, 40})
        if (reached.count(level)) out << ", level " << level << " at " << Minutes(reached.at(level));
    out << "; longest wait among the first 30 levels " << Minutes(worstGap) << " (for level " << worstLevel << ")";
    for (const SimulationRow& r : rows)
        if (r.time == 1800.0)
            out << "; at 30 min level " << r.level << ", gold " << r.gold << ", " << std::lround(r.goldPerSecond)
                << " gold/s";
    // Each chapter's last level: the highest id of each area.
    std::map<int, int> lastOfArea;
    const game::CTBLInfo& tables = game::CTBLInfo::Instance();
    for (const game::SceneLevelInfo& level : tables.Levels().Rows())
        lastOfArea[level.nAreaId] = std::max(lastOfArea[level.nAreaId], level.nId);
    out << "; chapters";
    for (const auto& [area, id] : lastOfArea) {
        auto it = log.ClearedAt().find(id);
        out << " " << (area % 1000) << ":" << (it == log.ClearedAt().end() ? "-" : Hours(it->second));
    }
    const int finalLevel = lastOfArea.empty() ? 0 : lastOfArea.rbegin()->second;
    auto top = reached.find(game::Constants::ComposeMaxLv);
    auto last = log.ClearedAt().find(finalLevel);
    out << "; level " << game::Constants::ComposeMaxLv << " at "
        << (top == reached.end() ? std::string("-") : Hours(top->second));
    // Past the end of content nothing new can come: the quiet and lone figures stop there.
    double until = end;
    // Content ends at the later of the top level and the final clear, and both are needed;
    // otherwise `until` stays at the run's end.
    if (top != reached.end() && last != log.ClearedAt().end()) {
        until = std::max(top->second, last->second);
        out << "; end of content at " << Hours(until);
        // Days count from 1: 90000 s with days of 86400 s is day 2. A length of 0 leaves the day
        // out and avoids the division.
        if (dayLength > 0) out << " (day " << static_cast<int>(until / dayLength) + 1 << ")";
    } else {
        out << "; end of content not reached";
    }
    if (until > 3600.0) {
        out << "; after the first hour: longest quiet " << Minutes(log.LongestQuiet(3600.0, until))
            << ", longest alone " << Minutes(log.LoneMax(3600.0, until));
    }
    if (!rows.empty())
        out << "; battles won " << rows.back().battlesWon << ", lost " << rows.back().battlesLost << ", weapon "
            << rows.back().weapon;
    out << "\n";
}

}  // namespace app
