/*
 * Supplies system clocks, hand-driven clocks and the calendar arithmetic between them. The manual
 * device clock keeps a day number plus seconds, and converts back to a date only when asked for
 * the time.
 */
#include "platform/core/clocks.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace rb {

std::int64_t SystemWallClock::nowMs() const {
    // Fixed by the first call, so readings count from that call and the first one is about 0.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start)
        .count();
}

LocalTime SystemDeviceClock::now() const {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min};
}

// Carries the part below one millisecond over to the next call: three advances of 0.4 add 1 to ms_
// and leave about 0.2.
void ManualWallClock::advanceMs(double ms) {
    fraction_ += ms;
    const double whole = std::floor(fraction_);
    ms_ += static_cast<std::int64_t>(whole);
    fraction_ -= whole;
}

// Counts years from March, which puts the leap day last. For 1970-01-01, y becomes 1969, era 4,
// yoe 369, doy 306 and doe 135080, and 584388 + 135080 - 719468 = 0.
std::int64_t daysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of daysFromCivil: day 0 gives doe 135080, yoe 369, doy 306 and mp 10, hence January
// 1, and the last line adds the year back for January and February.
void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

void ManualDeviceClock::set(LocalTime t) {
    epochDay_ = daysFromCivil(t.year, t.month, t.day);
    seconds_ = t.hour * 3600.0 + t.minute * 60.0;
}

LocalTime ManualDeviceClock::now() const {
    // Whole days past midnight move into the date: 90000 seconds is one day later at 01:00.
    const auto whole = static_cast<std::int64_t>(std::floor(seconds_));
    const std::int64_t day = epochDay_ + whole / 86400;
    const std::int64_t rest = whole % 86400;
    LocalTime t;
    civilFromDays(day, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest % 3600 / 60);
    return t;
}

}  // namespace rb
