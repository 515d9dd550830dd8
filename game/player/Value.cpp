#include "game/player/Value.h"

#include <cmath>
#include <deque>

#include "engine/core/Log.h"
#include "game/player/CHelperValue.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/CellParse.h"

namespace game {
namespace CHelper {

// The shown mantissa q (a float in 1 .. 10000) with exactly one decimal: q's 7-significant-digit
// decimal form, then the tenths rounded half away from zero. Done in integers: q times the
// decade scale is exact in a double, so this is what printing q with 7 digits would give.
std::string OneDecimal(float q) {
    double d = q;
    double scale;
    if (d < 10.0)
        scale = 1e6;
    else if (d < 100.0)
        scale = 1e5;
    else if (d < 1000.0)
        scale = 1e4;
    else if (d < 10000.0)
        scale = 1e3;
    else
        scale = 1e2;
    auto digits = static_cast<long long>(std::nearbyint(d * scale));  // 7 significant digits
    auto tenth = static_cast<long long>(scale / 10.0);
    long long tenths = (digits + tenth / 2) / tenth;
    std::string text = std::to_string(tenths / 10);
    text.push_back('.');
    text.push_back(static_cast<char>('0' + tenths % 10));
    return text;
}

}  // namespace CHelper

Value::Value(std::string_view value) {
    if (auto parsed = ParseDecimal(value)) {
        _Value = std::move(*parsed);
    } else {
        engine::Log::Error("not a decimal amount: \"" + std::string(value) + "\"; read as 0");
        _Value = 0;
    }
}

Value::Value(float fValue, int nUnit) {
    if (!std::isfinite(fValue)) {
        engine::Log::Error("amount pair with a mantissa that is not a number; read as 0");
        _Value = 0;
        return;
    }
    if (nUnit < 1) {
        engine::Log::Error("amount pair with unit level " + std::to_string(nUnit) + "; read at unit 1");
        nUnit = 1;
    }
    if (nUnit == 1) {
        _Value = std::floor(fValue);
        return;
    }
    volatile float scaled = fValue * 10000.0f;  // 32-bit, as the tables were balanced with
    _Value = std::floor(static_cast<float>(scaled));
    _Value *= SpanPower(nUnit - 2);
}

std::optional<mpz_class> Value::ParseDecimal(std::string_view text) {
    std::string_view t = CellParse::Trim(text);
    std::string digits;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        if (t.front() == '-') digits.push_back('-');
        t.remove_prefix(1);
    }
    if (t.empty()) return std::nullopt;
    for (char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        digits.push_back(c);
    }
    mpz_class value;
    if (value.set_str(digits, 10) != 0) return std::nullopt;
    return value;
}

const mpz_class& Value::SpanPower(int n) {
    // A deque keeps references valid while it grows. Powers past the cache (amounts no table
    // reaches) are computed each time, so a hostile amount cannot fill memory with them.
    constexpr int kCached = 256;
    static std::deque<mpz_class> powers{mpz_class(1)};
    if (n >= kCached) {
        static mpz_class uncached;
        mpz_ui_pow_ui(uncached.get_mpz_t(), static_cast<unsigned long>(nSpan), static_cast<unsigned long>(n));
        return uncached;
    }
    while (static_cast<int>(powers.size()) <= n) powers.push_back(powers.back() * nSpan);
    return powers[static_cast<size_t>(n)];
}

std::string Value::ValueToString() const { return CHelper::ValueToString(_Value); }

namespace CHelper {

std::string ChineseUnitsText(const mpz_class& value) {
    static const mpz_class minSpan(nMinSpan);
    if (value <= minSpan) {
        // No division: small and negative amounts show as plain digits up to 10000.
        if (value <= nSpan) return value.get_str();
        return OneDecimal(static_cast<float>(value.get_si()) / 10000.0f) + CTBLInfo::Instance().GetLevelValueUnit(2);
    }
    // The display divides by 10000 while the amount is above 10^8; the divisions compose, so
    // find their number k from the digit count and divide once.
    long digits = static_cast<long>(mpz_sizeinbase(value.get_mpz_t(), 10));  // exact or one too many
    int k = digits > 9 ? static_cast<int>((digits - 9 + 3) / 4) : 1;
    if (k < 1) k = 1;
    mpz_class q;
    mpz_tdiv_q(q.get_mpz_t(), value.get_mpz_t(), Value::SpanPower(k).get_mpz_t());
    while (q > minSpan) {
        q /= nSpan;
        ++k;
    }
    // The estimate may be one division too many; a quotient above 10000 proves it is not.
    while (k > 1 && q <= nSpan) {
        mpz_class fewer;
        mpz_tdiv_q(fewer.get_mpz_t(), value.get_mpz_t(), Value::SpanPower(k - 1).get_mpz_t());
        if (fewer > minSpan) break;
        q = fewer;
        --k;
    }
    float shown = static_cast<float>(q.get_si()) / 10000.0f;
    return OneDecimal(shown) + CTBLInfo::Instance().GetLevelValueUnit(2 + k);
}

namespace {
// Round to two decimals, half to even, the way the game's float helpers always have.
float Round2(double value) { return static_cast<float>(std::nearbyint(value * 100.0) / 100.0); }
}  // namespace

float UnitConversion(float value, int from, int to) {
    float r;
    if (from < to) {
        auto power = static_cast<float>(std::pow(10000.0, static_cast<double>(to - from)));
        r = value / power;
    } else {
        auto power = static_cast<float>(std::pow(10000.0, static_cast<double>(from - to)));
        r = value * power;
    }
    return Round2(r);
}

float SimpleAdd(float fSelf, int nSelf, float fOther, int nOther) {
    float sum = fSelf + UnitConversion(fOther, nOther, nSelf);
    return Round2(sum);
}

float SimpleSubtract(float fSelf, int nSelf, float fOther, int nOther) {
    float difference = fSelf - UnitConversion(fOther, nOther, nSelf);
    return Round2(difference);
}

void SimpleRefAdd(float& fValue, int& nUnit, float fOther, int nOther) {
    if (nUnit > nOther) {
        fValue = fValue + UnitConversion(fOther, nOther, nUnit);
    } else {
        fValue = UnitConversion(fValue, nUnit, nOther) + fOther;
        nUnit = nOther;
    }
}

}  // namespace CHelper
}  // namespace game
