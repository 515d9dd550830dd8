#pragma once
// A local date-time with whole-second precision, counted in seconds from 0001-01-01 00:00:00
// (proleptic Gregorian calendar, no time zone). The save record stores these; the minimum value
// means "never".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct CivilTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class DateTime {
public:
    constexpr DateTime() = default;
    static constexpr DateTime FromSeconds(int64_t seconds) { return DateTime(seconds); }
    // Nullopt when a field is out of range (month 13, 30 February, hour 24, year 0 ...).
    static std::optional<DateTime> FromCivil(const CivilTime& civil);
    static constexpr DateTime MinValue() { return DateTime(0); }
    // 9999-12-31 23:59:59, the last second the save record's four-digit year can write.
    static constexpr DateTime MaxValue() { return DateTime(kMaxSeconds); }

    CivilTime ToCivil() const;
    int64_t Seconds() const { return seconds_; }
    // Saturates at MinValue and MaxValue instead of leaving the calendar (or overflowing).
    DateTime AddSeconds(int64_t seconds) const;
    bool IsMin() const { return seconds_ == 0; }

    // "MM/dd/yyyy HH:mm:ss", the form the save record uses ("01/01/0001 00:00:00").
    std::string ToSaveText() const;
    static std::optional<DateTime> ParseSaveText(std::string_view text);
    // "yyyy-MM-dd HH:mm:ss", the form the runner's --clock takes and dump-state prints.
    std::string ToIsoText() const;
    static std::optional<DateTime> ParseIsoText(std::string_view text);

    friend constexpr auto operator<=>(DateTime, DateTime) = default;

private:
    static constexpr int64_t kMaxSeconds = 315537897599;  // seconds from 0001-01-01 to 9999-12-31 23:59:59
    constexpr explicit DateTime(int64_t seconds) : seconds_(seconds) {}
    int64_t seconds_ = 0;
};

// The local wall clock. By default it follows the system clock; tests and the headless runner set
// it and move it by hand, so offline earnings and acceleration timers can be played without waiting.
class WallClock {
public:
    static DateTime Now();
    // From now on the clock stands at `now` and moves only through Advance.
    static void Set(DateTime now);
    // Moves the clock on; it stops at DateTime::MaxValue (a huge or infinite step is no overflow).
    static void Advance(double seconds);
    // Back to following the system clock.
    static void UseSystem();
    static bool IsManual();
};

}  // namespace engine
