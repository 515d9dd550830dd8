/*
 * Turns cell text into numbers and cuts it into pieces, giving nullopt for text that is not
 * spelled as a number throughout. Both float entry points share ParseFloatImpl, where
 * NormaliseFloat checks the spelling and rewrites it before std::from_chars converts it. ParseInt
 * needs only a few checks before the same call. No state is kept between calls.
 */
#include "game/tables/CellParse.h"

#include <charconv>
#include <cmath>

namespace game::CellParse {
namespace {

// Compares characters directly, so the result does not depend on the locale, and the bytes of
// non-ASCII UTF-8 characters never count as white space.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the float grammar and returns the text that from_chars can read (no "+", no commas).
std::optional<std::string> NormaliseFloat(std::string_view t, bool allowGroups) {
    t = Trim(t);
    std::string out;
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') out.push_back('-');
        ++i;
    }
    int mantissaDigits = 0;
    while (i < t.size() && (IsDigit(t[i]) || (allowGroups && t[i] == ','))) {
        // Commas are dropped wherever they stand among the integer digits, without checking groups
        // of three: "1,234.5e+3" becomes "1234.5e3", and "1,2,3" becomes "123".
        if (t[i] != ',') {
            out.push_back(t[i]);
            ++mantissaDigits;
        }
        ++i;
    }
    if (i < t.size() && t[i] == '.') {
        out.push_back('.');
        ++i;
        while (i < t.size() && IsDigit(t[i])) {
            out.push_back(t[i++]);
            ++mantissaDigits;
        }
    }
    // At least one digit is needed on either side of the point: ".5" and "5." pass, "." does not.
    // Words such as "inf" and "nan" also end here.
    if (mantissaDigits == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        out.push_back('e');
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            if (t[i] == '-') out.push_back('-');
            ++i;
        }
        int expDigits = 0;
        while (i < t.size() && IsDigit(t[i])) {
            out.push_back(t[i++]);
            ++expDigits;
        }
        if (expDigits == 0) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    return out;
}

std::optional<float> ParseFloatImpl(std::string_view text, bool allowGroups) {
    auto norm = NormaliseFloat(text, allowGroups);
    if (!norm) return std::nullopt;
    float value = 0.0f;
    const char* first = norm->data();
    const char* last = first + norm->size();
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        // Tiny values underflow to zero; huge ones are not a float.
        double d = 0.0;
        std::from_chars(first, last, d);
        if (std::fabs(d) < 1.0) return 0.0f;
        return std::nullopt;
    }
    if (ec != std::errc() || ptr != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string_view Trim(std::string_view t) {
    while (!t.empty() && IsSpace(t.front())) t.remove_prefix(1);
    while (!t.empty() && IsSpace(t.back())) t.remove_suffix(1);
    return t;
}

std::optional<int32_t> ParseInt(std::string_view text) {
    std::string_view t = Trim(text);
    // std::from_chars reads a leading minus but not a plus.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty() || (t.front() != '-' && !IsDigit(t.front()))) return std::nullopt;
    if (t.front() == '-' && (t.size() == 1 || !IsDigit(t[1]))) return std::nullopt;
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // Conversion stops at the first character that does not fit, so the end must be checked too:
    // "3.5" stops after 3 and is refused, as is 2147483648, which overflows.
    if (ec != std::errc() || ptr != t.data() + t.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) { return ParseFloatImpl(text, true); }

std::optional<float> ParseFloatNoGroups(std::string_view text) { return ParseFloatImpl(text, false); }

std::vector<std::string> Split(std::string_view text, char sep) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // Running one past the end lets the end of the text close the last piece, so empty text gives
    // one empty piece and "a," split at commas gives "a" and "".
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == sep) {
            pieces.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

std::string RemoveChar(std::string_view text, char c) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text)
        if (ch != c) out.push_back(ch);
    return out;
}

}  // namespace game::CellParse
