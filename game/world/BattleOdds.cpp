/*
 * Turns table rows into one strength number per side and compares them. Each combatant is reduced
 * to a worth from hit points, attack and interval; SquadStrength adds these up for the hero and
 * partners, while LevelStrength combines them wave by wave. OddsOf pairs the two results, and the
 * two searches below rerun it for one role level or one extra weapon at a time. Nothing is cached,
 * so every call reads the tables and parses the enemy group again.
 */
#include "game/world/BattleOdds.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "game/world/MonsterGroup.h"
#include "game/player/CHelperEconomy.h"
#include "game/player/CHelperValue.h"
#include "game/tables/CTBLInfo.h"

namespace game {
namespace {

// With 400 hit points, attack 50 and interval 0.5 this gives sqrt(400 x 100) = 200. The 0.05 floor
// keeps a zero interval from dividing by zero, and negative inputs count as 0 so the root stays
// defined.
double Worth(double hp, double atk, float interval) {
    const double perSecond = atk / std::max(0.05, static_cast<double>(interval));
    return std::sqrt(std::max(0.0, hp) * std::max(0.0, perSecond));
}

// `atkCap` bounds a blow: damage past the struck enemy's hit points is wasted, so a hero whose
// weapons far outgrow the enemies is worth a kill a blow, not the whole attack (0: no bound).
double RoleWorth(const RoleInfo& role, double atkBonus, double factor, double atkCap = 0.0) {
    const double hp = PairToDouble(role.fHp, role.nHpLevel) * factor;
    double atk = (PairToDouble(role.fAtk, role.nAtkLevel) + atkBonus) * factor;
    // The bound comes after the bonus and factor, so it limits the final blow: 500 against a cap
    // of 120 counts as 120.
    if (atkCap > 0.0) atk = std::min(atk, atkCap);
    return Worth(hp, atk, role.fAtkSpeed);
}

// A level's enemy role and the type factor of each of its enemies, wave by wave; none when the
// group or the role cannot be read.
struct Enemies {
    const RoleInfo* role = nullptr;
    std::vector<std::vector<float>> factors;
};

std::optional<Enemies> EnemiesOf(const CTBLInfo& tables, const SceneLevelInfo& level) {
    const RoleInfo* role = tables.GetRoleInfo(level.nMonsterLevel);
    const std::optional<MonsterWaves> waves = ParseMonsterGroup(level.strMonsterGroup);
    if (!role || !waves) return std::nullopt;
    // The role pointer refers into the tables, so the result must not outlive them.
    Enemies out{role, {}};
    for (const std::vector<MonsterSpawn>& wave : *waves) {
        std::vector<float>& factors = out.factors.emplace_back();
        for (const MonsterSpawn& e : wave) factors.push_back(CHelper::GetBattleTypeAttr(e.type));
    }
    return out;
}

// The hit points of the sturdiest enemy of the level; 0 when it cannot be read.
double ToughestEnemyHp(const CTBLInfo& tables, const SceneLevelInfo& level) {
    const std::optional<Enemies> enemies = EnemiesOf(tables, level);
    if (!enemies) return 0.0;
    double factor = 0.0;
    for (const std::vector<float>& wave : enemies->factors)
        for (float f : wave) factor = std::max(factor, static_cast<double>(f));
    return PairToDouble(enemies->role->fHp, enemies->role->nHpLevel) * factor;
}

}  // namespace

double PairToDouble(float mantissa, int unit) {
    // Units 0 and 1 both leave the mantissa unscaled; (1.5, 3) becomes 1.5 x 10000^2 =
    // 150,000,000.
    return static_cast<double>(mantissa) * std::pow(10000.0, std::max(0, unit - 1));
}

double SquadStrength(const CTBLInfo& tables, const SceneLevelInfo& level, int heroLevel,
                     const std::vector<int>& weapons) {
    const RoleInfo* hero = tables.GetRoleInfo(heroLevel);
    if (!hero) return 0.0;
    double bonus = 0.0;
    for (int id : weapons)
        if (const WeaponInfo* w = tables.GetWeaponInfo(id)) bonus += PairToDouble(w->fAddAtk, w->nAtkLevel);
    // An unreadable level gives a cap of 0, which RoleWorth takes as no bound.
    const double cap = ToughestEnemyHp(tables, level);
    double sum = RoleWorth(*hero, bonus, 1.0, cap);
    // The first partner shares the hero's level and weapons help only the hero; hero level 2 with
    // three partners fields partners of levels 2, 1 and 1.
    for (int i = 0; i < level.nPersonNum; ++i)
        if (const RoleInfo* partner = tables.GetRoleInfo(std::max(1, heroLevel - i)))
            sum += RoleWorth(*partner, 0.0, 1.0, cap);
    return sum;
}

double LevelStrength(const CTBLInfo& tables, const SceneLevelInfo& level) {
    const std::optional<Enemies> enemies = EnemiesOf(tables, level);
    if (!enemies) return 0.0;
    double squares = 0.0;
    for (const std::vector<float>& wave : enemies->factors) {
        double sum = 0.0;
        for (float f : wave) sum += RoleWorth(*enemies->role, 0.0, f);
        // Squaring makes separate waves weigh less than one crowd: waves of 3 and 4 give 5, not 7.
        squares += sum * sum;
    }
    return std::sqrt(squares);
}

BattleOdds OddsOf(const CTBLInfo& tables, const SceneLevelInfo& level, int heroLevel, const std::vector<int>& weapons) {
    return {SquadStrength(tables, level, heroLevel, weapons), LevelStrength(tables, level)};
}

int NeededHeroLevel(const CTBLInfo& tables, const SceneLevelInfo& level, const std::vector<int>& weapons) {
    // Rows are tried in table order, so the first match is the lowest level as long as the rows
    // ascend.
    for (const RoleInfo& role : tables.Roles().Rows())
        if (OddsOf(tables, level, role.nLevel, weapons).Ratio() >= kRecommendedRatio) return role.nLevel;
    return 0;
}

int HelpingWeapon(const CTBLInfo& tables, const SceneLevelInfo& level, int heroLevel, const std::vector<int>& weapons) {
    for (const WeaponInfo& w : tables.Weapons().Rows()) {
        if (std::find(weapons.begin(), weapons.end(), w.nId) != weapons.end()) continue;
        // Each candidate is tried alone on a fresh copy, so a pair of weapons that would only
        // suffice together is not found.
        std::vector<int> with = weapons;
        with.push_back(w.nId);
        if (OddsOf(tables, level, heroLevel, with).Ratio() >= kRecommendedRatio) return w.nId;
    }
    return 0;
}

std::string StrengthText(double strength) {
    // The negated test also sends NaN to "0". The 1e300 limit below keeps infinity away from
    // mpz_set_d, which cannot convert it.
    if (!(strength > 0.0)) return "0";
    mpz_class whole;
    mpz_set_d(whole.get_mpz_t(), std::floor(std::min(strength, 1e300)));
    return CHelper::ValueToString(whole);
}

}  // namespace game
