// The English and scientific forms of an amount, beside the Chinese units of Value.cpp. All three
// show one decimal rounded the same way: the quotient is cut to whole digits first, then the
// tenths are rounded half away from zero.
#include <array>

#include "game/player/CHelperValue.h"
#include "game/player/Value.h"
#include "game/tables/GameText.h"

namespace game::CHelper {
namespace {

// 10^3 apart, from a thousand to a decillion; past the last the scientific form takes over.
constexpr std::array<const char*, 12> kEnglishUnits = {"",   "K",  "M",  "B",  "T",  "Qa",
                                                       "Qi", "Sx", "Sp", "Oc", "No", "Dc"};

mpz_class Power(unsigned long base, unsigned long exponent) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), base, exponent);
    return p;
}

// The exact number of decimal digits of a positive amount.
long Digits(const mpz_class& value) {
    long digits = static_cast<long>(mpz_sizeinbase(value.get_mpz_t(), 10));  // exact or one too many
    if (digits > 1 && value < Power(10, static_cast<unsigned long>(digits - 1))) --digits;
    return digits;
}

}  // namespace

std::string EnglishUnitsText(const mpz_class& value) {
    if (value <= 1000) return value.get_str();
    // The unit u is the smallest with value <= 1000^(u+1): a mantissa above 1 and at most 1000.
    const long digits = Digits(value);
    auto u = static_cast<unsigned long>(digits > 3 ? (digits - 1) / 3 : 1);
    while (u > 1 && value <= Power(1000, u)) --u;
    while (value > Power(1000, u + 1)) ++u;
    if (u >= kEnglishUnits.size()) return ScientificText(value, 1000);
    mpz_class q;
    mpz_tdiv_q(q.get_mpz_t(), value.get_mpz_t(), Power(1000, u - 1).get_mpz_t());
    return OneDecimal(static_cast<float>(q.get_si()) / 1000.0f) + kEnglishUnits[u];
}

std::string ScientificText(const mpz_class& value, long plainUpTo) {
    if (value <= plainUpTo) return value.get_str();
    const long digits = Digits(value);
    long exponent = digits - 1;
    const long kept = digits < 7 ? digits : 7;  // significant digits kept before rounding
    mpz_class q;
    mpz_tdiv_q(q.get_mpz_t(), value.get_mpz_t(), Power(10, static_cast<unsigned long>(digits - kept)).get_mpz_t());
    const long step = Power(10, static_cast<unsigned long>(kept - 2)).get_si();
    long tenths = (q.get_si() + step / 2) / step;  // 10 .. 100
    if (tenths >= 100) {
        tenths /= 10;
        ++exponent;
    }
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "e" + std::to_string(exponent);
}

std::string ValueToString(const mpz_class& value) {
    const bool english = texts::Current() == Language::English;
    if (texts::CurrentNotation() == Notation::Scientific) return ScientificText(value, english ? 1000 : nSpan);
    return english ? EnglishUnitsText(value) : ChineseUnitsText(value);
}

}  // namespace game::CHelper
