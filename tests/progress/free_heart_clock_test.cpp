// The free heart's clock, by the main menu's refill rule: only hour and
// minute differences that are not negative count within a month.
#include <gtest/gtest.h>

#include "progress/free_heart_clock.h"

namespace {

TEST(FreeHeartClock, MinutesLeftFollowTheRefillRule) {
    struct Case {
        const char* what;
        FreeHeartStamp stamp;
        rb::LocalTime now;
        int elapsed, left;
    };
    const Case cases[] = {
        {"29 minutes on", {6, 5, 10, 0}, {2026, 6, 5, 10, 29}, 29, 1},
        {"30 minutes on: due", {6, 5, 10, 0}, {2026, 6, 5, 10, 30}, 30, 0},
        {"the day is ignored within a month", {6, 5, 18, 30}, {2026, 6, 6, 10, 0}, 0, 30},
        {"a negative minute difference counts 0", {6, 5, 10, 50}, {2026, 6, 5, 11, 10}, 60, 0},
        {"a month later", {5, 20, 10, 0}, {2026, 6, 2, 10, 0}, 1440 * 30, 0},
        {"never stamped", {0, 0, 0, 0}, {2026, 6, 15, 12, 0}, 1440 * 6 * 45 + 720, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(freeHeartMinutes(c.stamp, c.now), c.elapsed) << c.what;
        EXPECT_EQ(minutesToFreeHeart(c.stamp, c.now), c.left) << c.what;
    }
}

}  // namespace
