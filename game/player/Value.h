#pragma once
// An amount of gold (or any large game number) as an arbitrary-precision integer, with the
// game's display rule: plain digits up to 10000, above that a mantissa with one decimal and the
// unit suffix of its unit level (1.2万, 5.0亿); in English the thousands' units (1.2K, 5.0B),
// and in the scientific notation a power of ten (1.2e4), whichever the player chose. Design tables write amounts as
// pairs (float mantissa, unit level L meaning x 10000^(L-1)); Value turns a pair into the integer.
#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

namespace game {

class Value {
public:
    static constexpr int nSpan = 10000;         // factor between two unit levels
    static constexpr int nMinSpan = 100000000;  // largest amount shown in the lowest display unit

    explicit Value(mpz_class value) : _Value(std::move(value)) {}
    // A decimal text written by this program; anything else is logged and reads as 0.
    explicit Value(std::string_view value);
    // The amount of a pair: floor(f) at unit 1, floor(f * 10000) * 10000^(unit-2) above.
    Value(float fValue, int nUnit);

    const mpz_class& v() const { return _Value; }
    std::string ValueToString() const;

    // A decimal integer text (optional sign, surrounding white space); nullopt otherwise.
    static std::optional<mpz_class> ParseDecimal(std::string_view text);
    // 10000^n, cached: the game multiplies and divides by these all the time.
    static const mpz_class& SpanPower(int n);

private:
    mpz_class _Value;
};

}  // namespace game
