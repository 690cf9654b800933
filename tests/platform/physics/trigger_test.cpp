// Trigger areas: entries of fast bodies, areas enabled over bodies already
// inside them, and the radial effector that pushes what is inside its area.
#include "physics_fixture.h"

namespace rb::testing {
namespace {

// A thin area (0.1 wide) across the path of a small ball.
TEST_F(PhysicsTest, AFastBodyThroughAThinTriggerAreaReportsTheEntryOnce) {
    struct Case {
        const char* what;
        float speed;
        bool bullet;
        float y;
        size_t entries;
    };
    // In the middle the ball overlaps the area along only 0.3 of its path (0.1 of area plus its
    // diameter of 0.2), while at speed 90 it covers 90 * kFixedStep per step and can be clear of
    // the area at both ends of one. The area reaches 2 up: at y = 2.05 the ball's lower edge is at
    // 1.95 and still touches, at y = 3 it is at 2.9 and misses.
    const Case cases[] = {
        {"bullet", 90, true, 0, 1},
        {"fast body", 90, false, 0, 1},
        {"slow body", 3, false, 0, 1},
        {"bullet passing beside", 90, true, 3, 0},
        {"bullet grazing the end", 90, true, 2.05f, 1},
    };
    // Without gravity the ball stays at its starting height, which the passing and grazing cases
    // depend on.
    physics->setGravity({0, 0});
    for (const Case& c : cases) {
        GameObject& area = wall("Area", {0, 0}, {0.1f, 4}, true);
        GameObject& shot = ball("Shot", {-3, c.y}, 0.1f);
        body(shot).setBullet(c.bullet);
        body(shot).setVelocity({c.speed, 0});
        ContactProbe& onArea = probeOn(area);
        ContactProbe& onShot = probeOn(shot);
        // Enough steps for a little over 8 units at any speed: the cast rounds down by less than
        // one step and 2 are added. From x = -3 the ball ends beyond x = 5, well past the area.
        steps(static_cast<int>(8 / (c.speed * kFixedStep)) + 2);
        EXPECT_GT(shot.transform().position().x, 1) << c.what;
        EXPECT_EQ(onArea.entered.size(), c.entries) << c.what;
        EXPECT_EQ(onShot.entered.size(), c.entries) << c.what;
        if (c.entries) {
            EXPECT_EQ(onArea.entered[0], shot.getComponent<CircleCollider2D>());
        }
        runtime->destroy(area);
        runtime->destroy(shot);
        // The next case uses the same place, so the old pair is destroyed and a frame run before
        // it starts.
        frame(kFixedStep);
    }
}

TEST_F(PhysicsTest, EnablingATriggerAreaReportsTheBodiesAlreadyInside) {
    // The floor's top is at 0.5, so a ball of radius 0.5 at height 1 starts at rest on it and can
    // fall asleep within the 150 steps.
    wall("Floor", {0, 0}, {10, 1});
    GameObject& o = ball("Crate", {0, 1});
    steps(150);
    ASSERT_FALSE(body(o).isAwake());  // even a sleeping body is found

    GameObject& blast = at("Blast", {0.5f, 1});
    auto& area = blast.addComponent<CircleCollider2D>();
    area.setRadius(2);
    area.setIsTrigger(true);
    // Switched off before the first step, so no step sees the area enabled until the test asks for
    // it.
    area.setEnabled(false);
    ContactProbe& onBlast = probeOn(blast);
    ContactProbe& onCrate = probeOn(o);
    steps(5);
    EXPECT_TRUE(onBlast.entered.empty());

    area.setEnabled(true);
    frame(kFixedStep);
    // The area also overlaps the floor, but the floor has no rigid body and is not among the
    // entries; only the ball counts.
    ASSERT_EQ(onBlast.entered.size(), 1u);
    EXPECT_EQ(onBlast.entered[0], o.getComponent<CircleCollider2D>());
    EXPECT_EQ(onCrate.entered.size(), 1u);
    steps(5);
    EXPECT_EQ(onBlast.entered.size(), 1u);  // while it stays inside, once

    area.setEnabled(false);
    // The frame between the two switches matters: the world must run a step with the area off for
    // the ball to count as entering anew.
    frame(kFixedStep);
    area.setEnabled(true);
    frame(kFixedStep);
    EXPECT_EQ(onBlast.entered.size(), 2u);
    EXPECT_EQ(onCrate.entered.size(), 2u);
}

// A growing area keeps its contacts: what is inside is not reported again,
// what the larger shape reaches is.
TEST_F(PhysicsTest, AGrowingTriggerAreaReportsOnlyWhatItNewlyReaches) {
    physics->setGravity({0, 0});
    GameObject& area = wall("Balloon", {0, 0}, {1, 1}, true);
    ContactProbe& onArea = probeOn(area);
    GameObject& near = ball("Near", {0, 0}, 0.2f);
    GameObject& far = ball("Far", {1.5f, 0}, 0.2f);
    // The area reaches 0.5 at first, so it holds Near and stays 0.8 short of Far's edge at 1.3.
    steps(3);
    ASSERT_EQ(onArea.entered.size(), 1u);
    for (int i = 1; i <= 10; ++i) {
        // The scale runs from 1.2 to 3 and the half width from 0.6 to 1.5. It comes to Far's edge
        // at about i = 8 (scale 2.6, half width 1.3), partway through the growth.
        const float s = 1 + 0.2f * static_cast<float>(i);
        area.transform().setLocalScale({s, s, 1});
        frame(kFixedStep);
    }
    ASSERT_EQ(onArea.entered.size(), 2u);
    EXPECT_EQ(onArea.entered[0], near.getComponent<CircleCollider2D>());
    EXPECT_EQ(onArea.entered[1], far.getComponent<CircleCollider2D>());
}

TEST_F(PhysicsTest, TheEffectorPushesWhatIsInsideItsAreaOnly) {
    struct Case {
        const char* what;
        float magnitude;
        EffectorForceMode mode;
        float expected;  // velocity of the body inside after one step
    };
    // Inside: mass 2 at distance 1.5; dv = F dt / m, F falling off as asked.
    const Case cases[] = {
        {"constant push", 100, EffectorForceMode::Constant, 100 * kFixedStep / 2},
        {"constant pull", -100, EffectorForceMode::Constant, -100 * kFixedStep / 2},
        {"inverse linear", 100, EffectorForceMode::InverseLinear, 100 / 1.5f * kFixedStep / 2},
        {"inverse squared", 100, EffectorForceMode::InverseSquared, 100 / 2.25f * kFixedStep / 2},
    };
    physics->setGravity({0, 0});
    for (const Case& c : cases) {
        GameObject& bomb = at("Bomb", {0, 0});
        auto& area = bomb.addComponent<CircleCollider2D>();
        area.setRadius(2);
        area.setIsTrigger(true);
        auto& effector = bomb.addComponent<PointEffector2D>();
        effector.setForceMagnitude(c.magnitude);
        effector.setForceMode(c.mode);
        GameObject& inside = ball("Inside", {1.5f, 0}, 0.25f, 2);
        // Its nearest edge is at 4.75, far outside the area's radius of 2.
        GameObject& outside = ball("Outside", {5, 0}, 0.25f, 2);
        // A single frame, so the velocity read below is the push of one step. The new area has to
        // find the body and push it within that same step.
        frame(kFixedStep);
        EXPECT_NEAR(body(inside).velocity().x, c.expected, 1e-4f) << c.what;
        EXPECT_NEAR(body(inside).velocity().y, 0, 1e-5f) << c.what;
        // Compared exactly, since a body that is not pushed keeps its zero velocity.
        EXPECT_EQ(body(outside).velocity(), Vec2(0, 0)) << c.what;
        runtime->destroy(bomb);
        runtime->destroy(inside);
        runtime->destroy(outside);
        frame(kFixedStep);
    }
}

TEST_F(PhysicsTest, TheEffectorWorksOnlyWhileItAndItsAreaAreEnabled) {
    physics->setGravity({0, 0});
    GameObject& bomb = at("Bomb", {0, 0});
    auto& area = bomb.addComponent<CircleCollider2D>();
    area.setRadius(2);
    area.setIsTrigger(true);
    auto& wide = bomb.addComponent<CircleCollider2D>();  // a second area over the same body
    wide.setRadius(3);
    wide.setIsTrigger(true);
    auto& effector = bomb.addComponent<PointEffector2D>();
    effector.setForceMagnitude(100);
    effector.setEnabled(false);
    GameObject& o = ball("Limb", {1, 1}, 0.25f);
    frame(kFixedStep);
    EXPECT_EQ(body(o).velocity(), Vec2(0, 0));
    effector.setEnabled(true);
    // Now the other way round: the effector is on and both areas are off. Leaving either one on
    // would be enough for a push.
    area.setEnabled(false);
    wide.setEnabled(false);
    frame(kFixedStep);
    EXPECT_EQ(body(o).velocity(), Vec2(0, 0));
    area.setEnabled(true);
    wide.setEnabled(true);
    frame(kFixedStep);  // pushed once although both areas hold it
    // The ball has the default mass of 1 and no force mode is set, so the full 100 is expected
    // although it lies about 1.41 from the centre. A push for each area would give twice this.
    const float dv = 100 * kFixedStep;
    EXPECT_NEAR(body(o).velocity().length(), dv, 1e-4f);
    // The ball has not moved from (1, 1), so a push away from the centre has equal parts along x
    // and y.
    EXPECT_NEAR(body(o).velocity().x, body(o).velocity().y, 1e-4f);
}

}  // namespace
}  // namespace rb::testing
