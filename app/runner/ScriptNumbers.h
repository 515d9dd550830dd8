#pragma once
// The numbers of runner script lines, read one way: a text that is a whole decimal number in its
// range, or a malformed line. A duration of frames (wait, the MAXS of wait-until and wait-shown,
// drag, an advert's WATCH_S) is at most a week of game time: `wait 1e9` would play for days of
// wall time and `wait 1e300` overflow the frame count. A clock step (advance-clock) is at most the
// calendar's span. NaN, infinities and negative numbers are refused everywhere.
#include <optional>
#include <string>

namespace app::ScriptNumbers {

constexpr double kMaxFrameSeconds = 7 * 24 * 3600.0;  // a week of game time
constexpr double kMaxClockSeconds = 3.2e11;           // 0001-01-01 to 9999-12-31
constexpr int kMaxWheelNotches = 1000;

// Seconds within [0, most]; none otherwise, with the accepted range in `why`.
std::optional<double> Seconds(const std::string& text, double most, std::string& why);
// A whole number within [least, most]; none otherwise, with the accepted range in `why`.
std::optional<int> Whole(const std::string& text, int least, int most, std::string& why);
// A finite number (canvas coordinates); none otherwise.
std::optional<float> Finite(const std::string& text, std::string& why);
// Frames of the runner's fixed frame time in `seconds` (already within kMaxFrameSeconds).
long Frames(double seconds);

}  // namespace app::ScriptNumbers
