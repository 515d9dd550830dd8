/*
 * Measures how the computed odds of a battle level compare with fights really played. One scratch
 * game is booted and restarted for each fight; the script runner sets up the save, starts the
 * battle and waits for its end, and the result is read from the fight state. Each level is fought
 * at a role level and one below it, and the wins go beside the odds in a CSV row and a line on
 * stdout.
 */
#include "app/runner/BattleTrials.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/runner/ScratchGame.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/FightState.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/CellParse.h"
#include "game/world/BattleOdds.h"

namespace app {
namespace {

// Fights per level and role level; the won columns are counts out of this number.
constexpr int kSeeds = 10;

// Selects by id, not by place in the table: with ids 1 to 5 and a last of 3, the result is 1, 2,
// 3.
std::vector<int> WeaponsUpTo(int last) {
    std::vector<int> ids;
    for (const game::WeaponInfo& w : game::CTBLInfo::Instance().Weapons().Rows())
        if (w.nId <= last) ids.push_back(w.nId);
    return ids;
}

// Written without spaces, such as [1,2,3], so the list stays a single argument of the set-save
// line it is put into. No ids give [].
std::string ListText(const std::vector<int>& ids) {
    std::string text = "[";
    for (size_t i = 0; i < ids.size(); ++i) text += (i ? "," : "") + std::to_string(ids[i]);
    return text + "]";
}

// One fight on `level` by a hero of `hero` owning `weapons`, the game started again with its
// random streams seeded by `seed` (as --seed seeds them); true when it is won.
bool Fight(ScriptRunner& runner, int level, int hero, const std::vector<int>& weapons, int seed) {
    // A restart that fails counts as a fight not won.
    if (runner.Run("restart\n") != 0) return false;
    // Seeded after the restart, so random numbers drawn while restarting cannot shift the fight's.
    // The constant keeps the two streams from being given the same seed.
    engine::Random::Global().Seed(static_cast<unsigned long long>(seed));
    game::BattleRandom().Seed(static_cast<unsigned long long>(seed) ^ 0x6261747465ull);
    const std::string id = std::to_string(level);
    // The save is edited before start-battle, which needs the level unlocked and the hero and
    // weapons in place. Emptying listPassLevel keeps earlier wins out of the next fight.
    runner.Run("wait 2\nset-save nRoleUnlockLevel " + std::to_string(hero) + "\nset-save listWeapon " +
               ListText(weapons) + "\nset-save listPassLevel []\nset-save listUnlockLevel [" + id +
               "]\nset-save nCurSelectLevel " + id + "\nstart-battle " + id + "\nwait-until battle.phase Ended 900\n");
    const game::FightState* fight = game::CurrentFightState();
    // Only a Victory counts; a battle that never started, or has no result yet, is not won.
    const bool won = fight && fight->GameResult() == game::EM_GameResult::Victory;
    // Back to the field, so the next start begins there.
    runner.Run("wait 1\nback\nwait 1\n");
    return won;
}

std::string Fixed2(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace

int RunBattleTrials(const RunnerOptions& options) {
    engine::Log::SetEchoLevel(engine::LogLevel::Warning);
    std::vector<int> only;
    for (const std::string& piece : game::CellParse::Split(options.levels, ','))
        if (auto id = game::CellParse::ParseInt(piece)) only.push_back(*id);
    RunnerOptions o;
    o.assetsDir = options.assetsDir;
    o.seed = 1;
    o.clock = "2026-01-05 09:00:00";
    ScratchGame game("trials");
    std::string error;
    if (!game.Boot(o, &error)) {
        std::cerr << error << "\n";
        return 2;
    }
    ScriptRunner& runner = game.Runner();
    runner.Run("set-save bGuideFinish true\nwait 2\n");
    std::vector<game::SceneLevelInfo> levels;
    for (const game::SceneLevelInfo& level : game::CTBLInfo::Instance().Levels().Rows()) {
        const bool listed = std::find(only.begin(), only.end(), level.nId) != only.end();
        // Without listed ids, the levels that name a design role are taken; with them, exactly the
        // listed ones, even those without a design.
        if (only.empty() ? level.nDesignRole > 0 : listed) levels.push_back(level);
    }
    std::ofstream csv(options.battleTrials, std::ios::binary);
    csv << "id,name,design_role,design_weapon,odds_at,won_at,odds_below,won_below\n";
    for (const game::SceneLevelInfo& level : levels) {
        // A listed level without a design is fought at its monster level with weapon 1 as the
        // limit.
        const int role = level.nDesignRole > 0 ? level.nDesignRole : level.nMonsterLevel;
        const int weapon = level.nDesignRole > 0 ? level.nDesignWeapon : 1;
        const std::vector<int> weapons = WeaponsUpTo(weapon);
        const game::CTBLInfo& tables = game::CTBLInfo::Instance();
        const double oddsAt = game::OddsOf(tables, level, role, weapons).Ratio();
        // Role level 1 has none below it, so its "below" columns stay at 0.00 and 0 without a
        // fight.
        const double oddsBelow = role > 1 ? game::OddsOf(tables, level, role - 1, weapons).Ratio() : 0.0;
        int at = 0, below = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            // Both role levels fight on the same seed, so each pair differs in the hero's level
            // alone. This makes up to 20 fights a level.
            at += Fight(runner, level.nId, role, weapons, seed) ? 1 : 0;
            if (role > 1) below += Fight(runner, level.nId, role - 1, weapons, seed) ? 1 : 0;
        }
        csv << level.nId << "," << level.strSceneName << "," << role << "," << weapon << "," << Fixed2(oddsAt) << ","
            << at << "," << Fixed2(oddsBelow) << "," << below << "\n";
        std::cout << level.strSceneName << ": role " << role << " weapon " << weapon << " odds " << Fixed2(oddsAt)
                  << " won " << at << "/" << kSeeds << "; one below odds " << Fixed2(oddsBelow) << " won " << below
                  << "/" << kSeeds << std::endl;
    }
    game.Host().Quit();
    // Flushing brings out write errors that buffering would hide, and a file that could not be
    // opened also ends in exit code 1.
    return csv.flush() ? 0 : 1;
}

}  // namespace app
