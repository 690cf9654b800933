// The restart mark's clock rule: hours since the mark from month and day
// only, and the level start that clears a mark 24 hours or more old.
#include "game/level_fixture.h"

namespace game_test {
namespace {

TEST(HourTimeTest, HoursSinceTheMark) {
    struct Case {
        int markMonth, markDay, month, day, hours;
    };
    const Case cases[] = {
        {3, 5, 3, 5, 0},      // the same day
        {3, 5, 3, 6, 24},     // the next day
        {3, 5, 3, 20, 360},   // later the same month
        {3, 10, 3, 5, 0},     // a clock set back within the month
        {3, 5, 4, 4, 720},    // the next month, an earlier day
        {1, 31, 2, 1, 720},   // 31 January to 1 February
        {12, 20, 1, 3, 720},  // December to January: the month reads as 1
        {12, 5, 1, 10, 840},  // ... with five days more
        {12, 1, 2, 1, 1440},  // December to February
        {0, 0, 6, 15, 6480},  // never stamped
        {0, 0, 1, 1, 744},    // never stamped, on the first of January
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.markMonth) + "/" + std::to_string(c.markDay) + " to " +
                     std::to_string(c.month) + "/" + std::to_string(c.day));
        EXPECT_EQ(InGameUI::HourTime(c.markMonth, c.markDay, c.month, c.day), c.hours);
    }
}

using RestartMarkTest = LevelTest;

TEST_F(RestartMarkTest, LevelStartClearsAMarkFromAnEarlierDayOnly) {
    struct Case {
        int markMonth, markDay;
        rb::LocalTime now;
        int markAfter;
    };
    const Case cases[] = {
        {3, 5, {2026, 3, 5, 23, 59}, 1},
        {3, 5, {2026, 3, 6, 0, 1}, 0},
        {12, 31, {2027, 1, 1, 0, 0}, 0},
        {0, 0, {2026, 6, 15, 12, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.now.month) + "/" + std::to_string(c.now.day));
        prefs.setInt("Level2_Restart", 1);
        prefs.setInt("Level2TimerRestart_Month", c.markMonth);
        prefs.setInt("Level2TimerRestart_Day", c.markDay);
        prefs.setInt("NoRemoveHealth", 1);
        device.set(c.now);
        load("Level2");
        startLevel("Level2", row(1, 0, 0));
        EXPECT_EQ(prefs.getInt("Level2_Restart", -1), c.markAfter);
        EXPECT_EQ(prefs.getInt("NoRemoveHealth", -1), 0);
    }
}

}  // namespace
}  // namespace game_test
