#pragma once
// CHelper's large-number helpers: the display text of an amount and the float arithmetic on
// (mantissa, unit level) pairs that the battle uses for hit points and attack. Conversions round
// to two decimals, so a small amount added into a large unit may vanish (by design).
#include <gmpxx.h>

#include <string>

namespace game::CHelper {

inline constexpr int nSpan = 10000;
inline constexpr int nMinSpan = 100000000;

// The display text of an amount (see Value::ValueToString).
std::string ValueToString(const mpz_class& value);
// A mantissa moved from unit level `from` to `to`, rounded to two decimals (half to even).
float UnitConversion(float value, int from, int to);
// fSelf + fOther, in fSelf's unit, rounded to two decimals.
float SimpleAdd(float fSelf, int nSelf, float fOther, int nOther);
// fSelf - fOther, in fSelf's unit, rounded to two decimals.
float SimpleSubtract(float fSelf, int nSelf, float fOther, int nOther);
// Adds (fOther, nOther) into the pair (fValue, nUnit), which takes the larger unit.
void SimpleRefAdd(float& fValue, int& nUnit, float fOther, int nOther);

}  // namespace game::CHelper
