// Touch aiming and firing: strength and angle from the drag, the mirrored
// archer, what a release fires, and the level-ended flag.
#include <cmath>

#include "game/archer_fixture.h"

namespace game_test {
namespace {

using AimingTest = ArcherTest;

// How far the object's z angle is from `degrees`, whichever way round.
float offBy(const rb::Ref<rb::GameObject>& o, float degrees) {
    return std::abs(std::remainder(o->transform().eulerAngles().z - degrees, 360.0f));
}

TEST_F(AimingTest, StrengthGrowsFromOneToSixUnitsOfDrag) {
    struct Case {
        float units;
        float strength;
    };
    PlayerController& pc = archer("Level2", row(50, 0, 0));
    for (const Case c : {Case{0.5f, 0}, Case{1, 0}, Case{3.5f, 0.5f}, Case{6, 1}, Case{9, 1}}) {
        SCOPED_TRACE(c.units);
        aim(0, c.units, {-3, 2});
        EXPECT_NEAR(pc.length, c.strength, 1e-5);
        EXPECT_NEAR(pc.ForceShow->transform().localScale().x, c.strength, 1e-5);
        release({-3 - c.units, 2});
    }
}

TEST_F(AimingTest, ReleaseFiresFromStrengthPointTwo) {
    struct Case {
        float units;
        bool fires;
    };
    PlayerController& pc = archer("Level2", row(50, 0, 0));
    rb::AudioSource& shoot = *sounds().ShootSound.get();
    for (const Case c : {Case{2.0f, true}, Case{1.95f, false}, Case{0, false}}) {
        SCOPED_TRACE(c.units);
        const int arrows = level->KnifeOfLevel;
        const int played = shoot.timesPlayed();
        aim(0, c.units);
        release({-c.units, 0});
        EXPECT_EQ(level->KnifeOfLevel, arrows - (c.fires ? 1 : 0));
        EXPECT_EQ(shoot.timesPlayed(), played + 1);  // every release sounds
        // After a release the drag is forgotten and the power bar empties.
        EXPECT_EQ(pc.startPosition, (rb::Vec2{0, 0}));
        EXPECT_EQ(pc.endPosition, (rb::Vec2{0, 0}));
        EXPECT_EQ(pc.length, 0);
        frame();
        EXPECT_EQ(pc.ForceShow->transform().localScale().x, 0);
        EXPECT_FALSE(pc.Aiming->activeSelf());
        EXPECT_FALSE(pc.touchCircleBegin->activeSelf());
    }
}

TEST_F(AimingTest, AimPointsFromTheFingerBackToThePress) {
    struct Case {
        rb::Vec2 drag;  // finger minus press
        float angle;
        float headYaw;
        bool turned;
    };
    const Case cases[] = {
        {{0, -3}, 90, 0, false},   // straight down
        {{-3, 0}, 0, 0, false},    // to the left
        {{3, 0}, 180, 180, true},  // to the right: the archer faces left
        {{0, 3}, -90, 0, false},   // straight up
    };
    PlayerController& pc = archer("Level2", row(50, 0, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        dragTo({1, 1}, rb::Vec2{1, 1} + c.drag);
        EXPECT_NEAR(offBy(pc.aimObject, c.angle), 0, 1e-3);
        EXPECT_NEAR(pc.head->transform().eulerAngles().y, c.headYaw, 1e-3);
        EXPECT_EQ(pc._isTurn, c.turned);
        EXPECT_TRUE(pc.Aiming->activeSelf());
        release(rb::Vec2{1, 1} + c.drag);
    }
}

TEST_F(AimingTest, MirroredArcherTakesOnlyAimsOverItsShoulder) {
    PlayerController& pc = archer("Level2", row(50, 0, 0), {0, 0, 0}, -1);
    aim(150, 3.5f);
    EXPECT_NEAR(offBy(pc.aimObject, -30), 0, 1e-3);
    EXPECT_NEAR(pc.length, 0.5f, 1e-5);
    // 100 degrees is outside 120..180: aim and strength stay, the visuals show.
    move(-rb::rotate({5, 0}, 100));
    EXPECT_NEAR(offBy(pc.aimObject, -30), 0, 1e-3);
    EXPECT_NEAR(pc.length, 0.5f, 1e-5);
    EXPECT_TRUE(pc.Aiming->activeSelf());
}

TEST_F(AimingTest, ArrowFliesAlongTheArrowPointWithTheControllersForce) {
    archer("Level2", row(3, 0, 0));
    aim(0, 6);
    release({-6, 0});
    std::vector<rb::Rigidbody2D*> bodies;
    runtime->findObjectsOfType(bodies);
    rb::Rigidbody2D* shot = nullptr;
    for (rb::Rigidbody2D* b : bodies)
        if (b->gameObject().name().starts_with("Arrow")) shot = b;
    ASSERT_TRUE(shot);
    EXPECT_EQ(level->KnifeOfLevel, 2);
    frame();
    // One step of 120 units of force on a mass of 1.5.
    EXPECT_NEAR(shot->velocity().x, 120 * rb::kFixedStep / 1.5f, 0.05f);
}

TEST_F(AimingTest, NothingHappensWhileTheLevelHasEnded) {
    PlayerController& pc = archer("Level2", row(3, 0, 0));
    aim(0, 3);
    const rb::Vec3 marker = pc.touchCircleEnd->transform().position();
    PlayerController::isEnd = true;
    move({-5, -2});
    release({-5, -2});
    EXPECT_EQ(level->KnifeOfLevel, 3);
    EXPECT_EQ(pc.touchCircleEnd->transform().position(), marker);
    EXPECT_TRUE(pc.touchCircleEnd->activeSelf());
}

TEST_F(AimingTest, EnablingTheControllerClearsTheLevelEndedFlag) {
    PlayerController& pc = archer("Level2", row(3, 0, 0));
    PlayerController::isEnd = true;
    pc.setEnabled(false);
    pc.setEnabled(true);
    EXPECT_FALSE(PlayerController::isEnd);
}

}  // namespace
}  // namespace game_test
