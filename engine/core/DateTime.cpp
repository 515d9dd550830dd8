/*
 * Converts between a single count of seconds and calendar fields, and keeps a wall clock that can
 * be set by hand. Both text parsers end in FromCivil, which does the range checks, while both
 * writers start from ToCivil. The manual clock is one shared static state without a lock; once Set
 * or Advance has run, Now answers from it until UseSystem.
 */
#include "engine/core/DateTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

// Days from 0001-01-01 to y-m-d (Howard Hinnant's civil-date algorithm, shifted to year 1).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as months 11 and 12 of the year before, which puts the leap day
    // last in the year.
    y -= m <= 2;
    // Division truncates towards zero, so negative years are shifted first to round down. An era
    // is 400 years, or 146097 days.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year counted from 1 March: 1 April has month index 1, so (153 + 2) / 5 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t daysFromEpoch1970 = era * 146097 + static_cast<int64_t>(doe) - 719468;
    // Check: 0001-01-01 has doe 306, and 306 - 719468 + 719162 = 0.
    return daysFromEpoch1970 + 719162;  // 719162 days from 0001-01-01 to 1970-01-01
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    int64_t z = days - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Leap days are taken out before dividing by 365. On the era's last day, 146096 - 100 + 4 - 1
    // = 145999, which gives year 399 rather than 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(y + (m <= 2));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    // Needs a month in 1..12; FromCivil checks that before calling.
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Reads exactly `width` digits at text[pos].
bool ReadDigits(std::string_view text, size_t pos, size_t width, int& out) {
    // Signs and spaces are refused, and `out` is untouched on failure.
    if (pos + width > text.size()) return false;
    int value = 0;
    for (size_t i = 0; i < width; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

struct ManualClock {
    bool manual = false;
    int64_t seconds = 0;
    // Part of a second gathered by Advance but not yet shown by Now.
    double fraction = 0.0;
};

ManualClock& Manual() {
    static ManualClock clock;
    return clock;
}

}  // namespace

std::optional<DateTime> DateTime::FromCivil(const CivilTime& c) {
    if (c.year < 1 || c.year > 9999 || c.month < 1 || c.month > 12) return std::nullopt;
    if (c.day < 1 || c.day > DaysInMonth(c.year, c.month)) return std::nullopt;
    if (c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 || c.second < 0 || c.second > 59)
        return std::nullopt;
    int64_t days = DaysFromCivil(c.year, static_cast<unsigned>(c.month), static_cast<unsigned>(c.day));
    return DateTime(days * 86400 + c.hour * 3600 + c.minute * 60 + c.second);
}

CivilTime DateTime::ToCivil() const {
    CivilTime c;
    // Rounds down so that `rest` stays in 0..86399: -1 second gives day -1 and 23:59:59.
    int64_t days = seconds_ >= 0 ? seconds_ / 86400 : (seconds_ - 86399) / 86400;
    int64_t rest = seconds_ - days * 86400;
    CivilFromDays(days, c.year, c.month, c.day);
    c.hour = static_cast<int>(rest / 3600);
    c.minute = static_cast<int>(rest / 60 % 60);
    c.second = static_cast<int>(rest % 60);
    return c;
}

std::string DateTime::ToSaveText() const {
    CivilTime c = ToCivil();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", c.month, c.day, c.year, c.hour, c.minute, c.second);
    return buf;
}

std::optional<DateTime> DateTime::ParseSaveText(std::string_view t) {
    CivilTime c;
    // The length is tested first, which keeps the indexing after it within the text.
    if (t.size() != 19 || t[2] != '/' || t[5] != '/' || t[10] != ' ' || t[13] != ':' || t[16] != ':')
        return std::nullopt;
    if (!ReadDigits(t, 0, 2, c.month) || !ReadDigits(t, 3, 2, c.day) || !ReadDigits(t, 6, 4, c.year) ||
        !ReadDigits(t, 11, 2, c.hour) || !ReadDigits(t, 14, 2, c.minute) || !ReadDigits(t, 17, 2, c.second))
        return std::nullopt;
    return FromCivil(c);
}

std::string DateTime::ToIsoText() const {
    CivilTime c = ToCivil();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute, c.second);
    return buf;
}

std::optional<DateTime> DateTime::ParseIsoText(std::string_view t) {
    CivilTime c;
    if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != ' ' || t[13] != ':' || t[16] != ':')
        return std::nullopt;
    if (!ReadDigits(t, 0, 4, c.year) || !ReadDigits(t, 5, 2, c.month) || !ReadDigits(t, 8, 2, c.day) ||
        !ReadDigits(t, 11, 2, c.hour) || !ReadDigits(t, 14, 2, c.minute) || !ReadDigits(t, 17, 2, c.second))
        return std::nullopt;
    return FromCivil(c);
}

DateTime WallClock::Now() {
    ManualClock& m = Manual();
    if (m.manual) return DateTime::FromSeconds(m.seconds);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // A leap second (60) becomes 59, since FromCivil would refuse it.
    CivilTime c{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                local.tm_hour,        local.tm_min,     local.tm_sec > 59 ? 59 : local.tm_sec};
    return DateTime::FromCivil(c).value_or(DateTime::MinValue());
}

void WallClock::Set(DateTime now) {
    ManualClock& m = Manual();
    m.manual = true;
    m.seconds = now.Seconds();
    m.fraction = 0.0;
}

void WallClock::Advance(double seconds) {
    ManualClock& m = Manual();
    // A clock still following the system is frozen at the present time before it moves.
    if (!m.manual) Set(Now());
    const double room = static_cast<double>(DateTime::MaxValue().Seconds() - m.seconds);
    m.fraction += std::isnan(seconds) ? 0.0 : seconds;
    // Both limits are compared as doubles before the cast below, because a huge or infinite step
    // does not fit an int64_t.
    if (m.fraction >= room) {
        m.seconds = DateTime::MaxValue().Seconds();
        m.fraction = 0.0;
        return;
    }
    if (m.fraction <= -static_cast<double>(m.seconds)) {
        m.seconds = 0;
        m.fraction = 0.0;
        return;
    }
    // Small steps add up: three of 0.4 s make 1.2, so the clock moves one second and keeps 0.2.
    auto whole = static_cast<int64_t>(m.fraction);
    m.seconds += whole;
    m.fraction -= static_cast<double>(whole);
}

DateTime DateTime::AddSeconds(int64_t seconds) const {
    // Compares with the room left instead of adding first, as the sum could overflow.
    if (seconds >= kMaxSeconds - seconds_) return MaxValue();
    if (seconds <= -seconds_) return MinValue();
    return DateTime(seconds_ + seconds);
}

void WallClock::UseSystem() { Manual().manual = false; }
bool WallClock::IsManual() { return Manual().manual; }

}  // namespace engine
