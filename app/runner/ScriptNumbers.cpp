/*
 * Turns the words of a script line into numbers with from_chars, which must consume the whole
 * word, so "5s", " 5" and an empty word are refused. A refusal gives nullopt and a message in
 * `why` for the command to pass on.
 */
#include "app/runner/ScriptNumbers.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "app/runner/ScriptRunner.h"

namespace app::ScriptNumbers {
namespace {

// Default stream formatting keeps six significant digits: 604800 prints in full, 3.2e11 as
// "3.2e+11".
std::string Range(double least, double most) {
    std::ostringstream text;
    text << least << " to " << most;
    return text.str();
}

}  // namespace

std::optional<double> Seconds(const std::string& text, double most, std::string& why) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars accepts "nan" and "inf". NaN would slip through both range comparisons, as each
    // is false for it, hence the isfinite test.
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0 || value > most) {
        why = "\"" + text + "\" is not seconds from " + Range(0, most);
        return std::nullopt;
    }
    return value;
}

std::optional<int> Whole(const std::string& text, int least, int most, std::string& why) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // A number too big for int leaves `value` at 0, so without the `ec` test it would pass
    // wherever 0 is in range. "1.5" stops at the point and fails on `ptr`.
    if (ec != std::errc() || ptr != end || value < least || value > most) {
        why = "\"" + text + "\" is not a whole number from " + Range(least, most);
        return std::nullopt;
    }
    return value;
}

std::optional<float> Finite(const std::string& text, std::string& why) {
    float value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
        why = "\"" + text + "\" is not a finite number";
        return std::nullopt;
    }
    return value;
}

// Rounds because kFrameTime is a float slightly above 1/60: one second divides to just under 60,
// which truncation would make 59.
long Frames(double seconds) { return std::lround(seconds / ScriptRunner::kFrameTime); }

}  // namespace app::ScriptNumbers
