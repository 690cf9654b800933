// The menu's stamp arithmetic: the reward cooldowns' elapsed hours and what a
// visit means for the daily streak. No year is stored, so differences that
// would be negative count as 0 or start again from the new month.
#include <gtest/gtest.h>

#include "progress/rewards/menu_clock.h"

namespace {

TEST(MenuClock, ElapsedHoursOfTheRewardCooldowns) {
    struct Case {
        const char* what;
        StampTime then, now;
        int hours;
    };
    const Case cases[] = {
        {"the same day, 11 hours on", {6, 5, 10}, {6, 5, 21}, 11},
        {"the next day, later hour", {6, 5, 10}, {6, 6, 10}, 24},
        {"the next day, earlier hour: the hour counts 0", {6, 5, 10}, {6, 6, 9}, 24},
        {"a clock set back an hour counts 0", {6, 5, 10}, {6, 5, 9}, 0},
        {"an earlier day of the month counts 0", {6, 5, 10}, {6, 2, 11}, 1},
        {"the next month", {6, 28, 22}, {7, 1, 8}, 24 * 1 * 30 + 0},
        {"a new year: the month counts from January", {12, 31, 10}, {1, 1, 10}, 24 * 1 * 30},
        {"never stamped: long past", {0, 0, 0}, {1, 1, 0}, 24 * 1 * 31},
    };
    for (const Case& c : cases) EXPECT_EQ(elapsedHours(c.then, c.now), c.hours) << c.what;
    // A reward that was never taken is always available (12 hours and more).
    for (int month = 1; month <= 12; ++month)
        EXPECT_GE(elapsedHours({}, {month, 1, 0}), 744) << month;
}

TEST(MenuClock, DailyVisitsByPlainDifferencesOfMonthAndDay) {
    struct Case {
        const char* what;
        int lastMonth, lastDay;
        StampTime now;
        DailyVisit visit;
    };
    const Case cases[] = {
        {"never set up", 0, 0, {3, 11}, DailyVisit::FirstRun},
        {"the next day", 3, 10, {3, 11}, DailyVisit::NextDay},
        {"the same day", 3, 10, {3, 10}, DailyVisit::SameDay},
        {"a gap", 3, 10, {3, 14}, DailyVisit::AfterGap},
        {"any day of the next month", 3, 14, {4, 2}, DailyVisit::NextDay},
        {"two months on", 3, 14, {5, 20}, DailyVisit::AfterGap},
        {"an earlier date", 4, 2, {4, 1}, DailyVisit::SameDay},
        {"a new year: 31 December to 1 January opens nothing", 12, 31, {1, 1}, DailyVisit::SameDay},
        {"a new year with a day difference of 1", 12, 5, {1, 6}, DailyVisit::NextDay},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dailyVisit(c.lastMonth, c.lastDay, c.now), c.visit) << c.what;
}

}  // namespace
