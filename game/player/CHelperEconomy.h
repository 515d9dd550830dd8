#pragma once
// CHelper's economy formulas (earnings per second, weapon attack, enemy type factors, battle map
// length), clock texts and small geometry helpers shared by the idle field, the battle and the
// screens. They read the player record (PlayerData), the tables (CTBLInfo) and Constants.
#include <gmpxx.h>

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/core/FSMState.h"

namespace game::CHelper {

// Gold per second earned by the roles on the field.
mpz_class CalculateAverageEarns();
// That amount in display form followed by "/秒"; under one gold a second with one decimal ("0.8/秒").
std::string GetCalculateAverageEarns();
// The owned weapons' attack bonus summed as a pair (mantissa, unit level); always true.
bool CalculateTotalAttack(float& value, int& unit);
// The owned weapons' whole attack mantissas summed, units ignored (the weapon screen's figure).
float CalculateTotalAttack();
// Size factor of an enemy type from Role_BattleTypeSize; 1 when the type is not listed.
float GetBattleTypeSize(int type);
// Attribute factor of an enemy type from Role_BattleTypeAttr; 1 when the type is not listed.
float GetBattleTypeAttr(int type);
// Factor of `type` in a "type,factor;type,factor" text; 1 when not listed. Pieces that are not
// numbers are skipped (and logged).
float GetBattleTypeFactor(const std::string& setting, int type);
// Map segments for a battle of that many waves.
int GetLevelCreateMapCount(int wave);
// Whole seconds from `start` to now (wall clock), clamped to the int range.
int CalculateTimeDifference(const engine::DateTime& start);
// "hh:mm:ss", or "mm:ss" under an hour.
std::string TimeToHMS(float second);
// "mm:ss" with minutes not capped at 59.
std::string TimeToMS(float second);
// n with at least two characters ("05").
std::string ClockString(int n);
// Position of field slot `index` on the slot circle.
glm::vec3 GetCirclePosition(int index);
// `count` formation offsets: rows of three at x = -2, 0, 2, each row 2 further back.
std::vector<glm::vec3> GetRandomPoint(int count);
// Where t lies between a and b, clamped to 0..1.
float LerpStep(float a, float b, float t);
// The bootstrap's current state; EM_StateID::None before it has built its machine, or with no bootstrap.
EM_StateID GetGameState();
// `count` zeros.
std::vector<int> GetListInit(int count);

}  // namespace game::CHelper
