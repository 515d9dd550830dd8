#pragma once
// CHelper's large-number helpers: the display text of an amount and the float arithmetic on
// (mantissa, unit level) pairs that the battle uses for hit points and attack. Conversions round
// to two decimals, so a small amount added into a large unit may vanish (by design).
#include <gmpxx.h>

#include <string>

namespace game::CHelper {

inline constexpr int nSpan = 10000;
inline constexpr int nMinSpan = 100000000;

// The display text of an amount in the language and notation shown (see Value::ValueToString).
std::string ValueToString(const mpz_class& value);
// Its three forms: Chinese units from the number unit table ("1.2万"); English units K, M, B, T,
// Qa, Qi, Sx, Sp, Oc, No, Dc ("1.2K"), past those scientific; scientific ("1.2e4"). Each shows
// plain digits up to its limit (10000 Chinese, 1000 English, `plainUpTo`).
std::string ChineseUnitsText(const mpz_class& value);
std::string EnglishUnitsText(const mpz_class& value);
std::string ScientificText(const mpz_class& value, long plainUpTo);
// A mantissa of 1 to 10000 with one decimal: its 7-digit form, the tenths rounded half away from 0.
std::string OneDecimal(float q);
// A mantissa moved from unit level `from` to `to`, rounded to two decimals (half to even).
float UnitConversion(float value, int from, int to);
// fSelf + fOther, in fSelf's unit, rounded to two decimals.
float SimpleAdd(float fSelf, int nSelf, float fOther, int nOther);
// fSelf - fOther, in fSelf's unit, rounded to two decimals.
float SimpleSubtract(float fSelf, int nSelf, float fOther, int nOther);
// Adds (fOther, nOther) into the pair (fValue, nUnit), which takes the larger unit.
void SimpleRefAdd(float& fValue, int& nUnit, float fOther, int nOther);

}  // namespace game::CHelper
