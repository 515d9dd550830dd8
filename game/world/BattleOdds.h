#pragma once
// How strong a squad is against a battle level, from the same numbers the fight uses: each
// combatant's hit points, attack (the hero's with every owned weapon added, an enemy's with its
// type factor) and attack interval. A combatant's worth is sqrt(hp x attack / interval); a side's
// strength is the sum of its members' worth, and a level's is the root of the sum of its waves'
// squares, since the squad meets the waves one after another carrying its losses; a blow counts
// no more than the sturdiest enemy's hit points, since damage past a kill is wasted. A ratio of 1
// is the model's even fight; the map shows both figures before the challenge, the simulated player fights
// by the ratio, and the content check holds every level's design to it.
#include <string>
#include <vector>

#include "game/tables/TableRecords.h"

namespace game {

class CTBLInfo;

struct BattleOdds {
    double squad = 0.0;  // the squad's strength
    double level = 0.0;  // the level's strength
    // squad / level; 0 when the level has no enemies it can read.
    double Ratio() const { return level > 0.0 ? squad / level : 0.0; }
};

// The ratio from which a level can be won: real fights of every level on ten seeds (herocircle
// --battle-trials) are won from about 0.7, as the squad's blows land on a few enemies at a time
// rather than on all; and the ratio from which the map recommends the challenge (shown green,
// and the simulated player takes it), where those fights are won on nearly every seed.
inline constexpr double kWinnableRatio = 0.7;
inline constexpr double kRecommendedRatio = 0.9;
// A role level less weakens the squad by at least this factor at a level's design (a level is
// meant to be lost one role level below it).
inline constexpr double kRoleLevelStep = 1.4;

// A pair (mantissa, unit level) as a double: mantissa x 10000^(unit - 1).
double PairToDouble(float mantissa, int unit);

// The squad a battle on `level` fields for a hero of `heroLevel` owning `weapons`: the hero and
// the level's partners (levels heroLevel, heroLevel - 1, ..., at least 1).
double SquadStrength(const CTBLInfo& tables, const SceneLevelInfo& level, int heroLevel,
                     const std::vector<int>& weapons);
// The level's enemies, wave by wave; 0 when the group or the enemy role cannot be read.
double LevelStrength(const CTBLInfo& tables, const SceneLevelInfo& level);
BattleOdds OddsOf(const CTBLInfo& tables, const SceneLevelInfo& level, int heroLevel, const std::vector<int>& weapons);

// The lowest role level from which the squad (with `weapons`) reaches the recommended ratio on
// `level`; 0 when no level of the role table does.
int NeededHeroLevel(const CTBLInfo& tables, const SceneLevelInfo& level, const std::vector<int>& weapons);
// The first weapon (in table order) not in `weapons` that, added to them, lets a hero of
// `heroLevel` reach the recommended ratio on `level`; 0 when none does.
int HelpingWeapon(const CTBLInfo& tables, const SceneLevelInfo& level, int heroLevel, const std::vector<int>& weapons);

// A strength as the map writes it: the game's display form of its whole part (1.2万, 5.0亿).
std::string StrengthText(double strength);

}  // namespace game
