// Random play fires every granted shot once, in a random order, roughly at
// the enemies: the same seed gives the same try, another seed another.
#include "app/solver/random_play.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rb {
namespace {

LevelFacts facts() {
    LevelFacts f;
    f.loaded = true;
    f.shots[static_cast<int>(ShotKind::Arrow)] = 2;
    f.shots[static_cast<int>(ShotKind::Bomb)] = 1;
    f.shots[static_cast<int>(ShotKind::Ballon)] = 1;
    f.archer = {-15, -3};
    f.enemiesAt = {5, 17};  // 45 degrees up
    return f;
}

TEST(RandomPlayTest, EveryGrantedShotOnceRoughlyAtTheEnemies) {
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        const auto plan = randomPlan(facts(), seed);
        ASSERT_EQ(plan.size(), 4u);
        int kinds[kShotKinds] = {};
        for (const Shot& s : plan) {
            ++kinds[static_cast<int>(s.kind)];
            EXPECT_GE(s.angle, 0.0f);
            EXPECT_LE(s.angle, 90.0f);
            EXPECT_GE(s.strength, 0.2f);
            EXPECT_LT(s.strength, 1.0f);
            EXPECT_TRUE(s.afterRest);
        }
        EXPECT_EQ(kinds[0], 2);
        EXPECT_EQ(kinds[1], 1);
        EXPECT_EQ(kinds[2], 1);
        EXPECT_GT(plan.front().delayFrames, 0);
    }
}

TEST(RandomPlayTest, TheSeedDecidesTheTry) {
    const auto a = randomPlan(facts(), 42);
    const auto b = randomPlan(facts(), 42);
    const auto c = randomPlan(facts(), 43);
    bool differs = false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].kind, b[i].kind);
        EXPECT_EQ(a[i].angle, b[i].angle);
        EXPECT_EQ(a[i].strength, b[i].strength);
        differs |= a[i].angle != c[i].angle;
    }
    EXPECT_TRUE(differs);
    // Over many tries the order of kinds changes too.
    bool bombFirst = false, arrowFirst = false;
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        const ShotKind first = randomPlan(facts(), seed).front().kind;
        bombFirst |= first == ShotKind::Bomb;
        arrowFirst |= first == ShotKind::Arrow;
    }
    EXPECT_TRUE(bombFirst && arrowFirst);
}

}  // namespace
}  // namespace rb
