/*
 * Checks the endless mode's rules as plain functions of numbers, without a scene: the next spot,
 * whether a friend stands in front, when a run is over and which best score to keep. The functions
 * are handed their state, so a test plays a run by feeding each chosen spot back in as the
 * previous one.
 */
#include "infinite/endless_rules.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(EndlessRules, RunsOpenOnTheEasySpotAndNeverRepeatASpot) {
    for (std::uint32_t seed : {0u, 1u, 2u, 77u}) {
        // No spot has the number -1, so the first pick has nothing to avoid.
        int previous = -1;
        std::set<int> seen;
        for (int n = 0; n < 60; ++n) {
            const int s = endless::nextSpot(seed, n, previous, 5);
            if (n == 0) {
                EXPECT_EQ(s, 0) << "seed " << seed;
            }
            // These two stop the test at once, before a number outside the five spots is fed into
            // the next pick.
            ASSERT_GE(s, 0);
            ASSERT_LT(s, 5);
            EXPECT_NE(s, previous) << "seed " << seed << ", enemy " << n;
            seen.insert(s);
            previous = s;
        }
        EXPECT_EQ(seen.size(), 5u) << "every spot comes up in a long run, seed " << seed;
    }
}

TEST(EndlessRules, TheSameSeedPlaysTheSameRunAndNeighbouringSeedsDiffer) {
    // Each call starts again from -1, so equal lists prove that no state survives between calls.
    auto order = [](std::uint32_t seed) {
        std::vector<int> out;
        int previous = -1;
        for (int n = 0; n < 12; ++n)
            out.push_back(previous = endless::nextSpot(seed, n, previous, 5));
        return out;
    };
    EXPECT_EQ(order(3), order(3));
    // Neighbouring seeds matter because a run takes its seed from a counter that rises by one per
    // run.
    EXPECT_NE(order(3), order(4));
}

TEST(EndlessRules, OneSpotOrAStrayPreviousStillGivesASpot) {
    // With one spot that was also the previous one, the rule against repeats has to give way, or
    // no spot would be left.
    EXPECT_EQ(endless::nextSpot(9, 4, 0, 1), 0);
    const int s = endless::nextSpot(9, 4, 12, 5);  // the scene lost spots since
    EXPECT_GE(s, 0);
    EXPECT_LT(s, 5);
}

TEST(EndlessRules, FriendsStayAwayFromTheFirstEnemiesThenComeSometimes) {
    int guarded = 0;
    for (int n = 0; n < 200; ++n) {
        const bool g = endless::friendInFront(5, n);
        if (n < endless::kFirstGuarded) {
            EXPECT_FALSE(g) << n;
        }
        guarded += g;
    }
    // Loose limits, a quarter and three quarters of the 200 enemies, so the odds can be tuned
    // without touching the test. The unguarded first enemies are part of the 200.
    EXPECT_GT(guarded, 50);
    EXPECT_LT(guarded, 150);
}

TEST(EndlessRules, TheRunEndsOnAHurtFriendOrAnEmptyQuiverWithNothingFlying) {
    struct Case {
        bool allyHurt;
        int arrows;
        bool inFlight;
        bool over;
    };
    // The columns are friend hurt, arrows left, arrow in flight and the expected end. A hurt
    // friend ends the run even with arrows left or one in the air, and a count below zero is
    // treated as empty.
    const Case cases[] = {
        {false, 3, false, false}, {false, 1, true, false},
        {false, 0, true, false},  // the last arrow may still kill and come back
        {false, 0, false, true},  {false, -1, false, true},
        {true, 2, false, true},   {true, 0, true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(endless::runOver(c.allyHurt, c.arrows, c.inFlight), c.over)
            << c.allyHurt << " " << c.arrows << " " << c.inFlight;
}

TEST(EndlessRules, TheBestIsOnlyRaised) {
    EXPECT_EQ(endless::raisedBest(0, 4), 4);
    EXPECT_EQ(endless::raisedBest(7, 4), 7);
    // A tie leaves the value as it is.
    EXPECT_EQ(endless::raisedBest(7, 7), 7);
}

}  // namespace
