/*
 * Looks through the loaded tables for balance slips and returns them as a list, empty when none is
 * found. Prices are compared between neighbouring role levels; battles are judged by the odds of
 * the hero each stage is designed for, and the last stage also by those of the best possible hero.
 * Both checks append to one list and carry on after a finding.
 */
#include "game/world/BalanceDesignCheck.h"

#include <algorithm>
#include <cstdio>

#include "game/player/Value.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"
#include "game/world/BattleOdds.h"

namespace game {
namespace {

// For messages only: the checks compare unrounded numbers, so a ratio just under the limit can
// print as equal to it.
std::string Ratio(double r) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", r);
    return buf;
}

// The hero is taken to own every weapon up to the design one: with ids 1 to 5 and a limit of 3,
// the result is 1, 2, 3.
std::vector<int> WeaponsUpTo(const CTBLInfo& tables, int last) {
    std::vector<int> ids;
    for (const WeaponInfo& w : tables.Weapons().Rows())
        if (w.nId <= last) ids.push_back(w.nId);
    return ids;
}

void CheckPrices(const CTBLInfo& tables, std::vector<TableProblem>& out) {
    const std::string& file = Constants::Config_RoleInfo;
    for (const RoleInfo& low : tables.Roles().Rows()) {
        const RoleInfo* high = tables.GetRoleInfo(low.nLevel + 1);
        // The top level, or one before a gap, has nothing to be compared with.
        if (!high) continue;
        const mpz_class base = Value(low.fBaseGold, low.nBaseGoldLevel).v();
        const mpz_class add = Value(low.fAddGold, low.nAddGoldLevel).v();
        const mpz_class nextBase = Value(high->fBaseGold, high->nBaseGoldLevel).v();
        const mpz_class nextAdd = Value(high->fAddGold, high->nAddGoldLevel).v();
        const std::string pair = "level " + std::to_string(low.nLevel) + " against " + std::to_string(high->nLevel);
        if (base > nextBase) out.push_back({file, low.nLine, 0, pair + ": BaseGold falls"});
        if (add > nextAdd) out.push_back({file, low.nLine, 0, pair + ": AddGold falls"});
        // Big integers keep the sum from overflowing. If kRepeatBuys were 20, a base of 100 and an
        // addition of 10 would give 300: a next base price of 300 passes, 299 is reported.
        const mpz_class repeated = base + add * kRepeatBuys;
        if (repeated > nextBase)
            out.push_back({file, low.nLine, 0,
                           pair + ": bought " + std::to_string(kRepeatBuys) + " times it costs " + repeated.get_str() +
                               ", more than the next level's base price " + nextBase.get_str()});
    }
}

void CheckBattles(const CTBLInfo& tables, std::vector<TableProblem>& out) {
    const std::string& file = Constants::Config_SceneInfo;
    for (const SceneLevelInfo& level : tables.Levels().Rows()) {
        // A stage without a design role is skipped silently.
        if (level.nDesignRole <= 0) continue;
        const std::string name = "level " + level.strSceneName + " (" + std::to_string(level.nId) + ")";
        if (!tables.GetRoleInfo(level.nDesignRole) || !tables.GetWeaponInfo(level.nDesignWeapon)) {
            out.push_back({file, level.nLine, 0, name + ": its design names a role or weapon the tables lack"});
            continue;
        }
        const std::vector<int> weapons = WeaponsUpTo(tables, level.nDesignWeapon);
        const double at = OddsOf(tables, level, level.nDesignRole, weapons).Ratio();
        if (at < kWinnableRatio)
            out.push_back({file, level.nLine, 0,
                           name + ": role " + std::to_string(level.nDesignRole) + " with weapon " +
                               std::to_string(level.nDesignWeapon) + " has odds " + Ratio(at) + ", under " +
                               Ratio(kWinnableRatio)});
        if (level.nDesignRole > 1) {
            const double below = OddsOf(tables, level, level.nDesignRole - 1, weapons).Ratio();
            // If kRoleLevelStep were 1.2, odds of 2.0 at the design level and 1.8 one below would
            // be reported, as 1.8 * 1.2 = 2.16 exceeds 2.0.
            if (below * kRoleLevelStep > at)
                out.push_back({file, level.nLine, 0,
                               name + ": one role level below its design it still has odds " + Ratio(below) +
                                   " against " + Ratio(at) + " at it: the role level hardly matters"});
        }
    }
    const auto& rows = tables.Levels().Rows();
    if (rows.empty()) return;
    // Last by table order, not by highest id.
    const SceneLevelInfo& last = rows.back();
    std::vector<int> every;
    for (const WeaponInfo& w : tables.Weapons().Rows()) every.push_back(w.nId);
    int top = 0;
    for (const RoleInfo& role : tables.Roles().Rows()) top = std::max(top, role.nLevel);
    const double best = OddsOf(tables, last, top, every).Ratio();
    if (best < kWinnableRatio)
        out.push_back({file, last.nLine, 0,
                       "the last level " + last.strSceneName + " has odds " + Ratio(best) +
                           " even for a hero of the highest level owning every weapon"});
}

}  // namespace

std::vector<TableProblem> CheckBalanceDesign(const CTBLInfo& tables) {
    std::vector<TableProblem> out;
    CheckPrices(tables, out);
    CheckBattles(tables, out);
    return out;
}

}  // namespace game
