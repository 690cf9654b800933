// Hinge, distance and friction joints: holding, letting go, tying again.
#include "physics_fixture.h"

namespace rb::testing {
namespace {

float distanceTo(GameObject& o, Vec2 anchorLocal, Vec2 point) {
    return (o.transform().transformPoint(Vec3(anchorLocal)).xy() - point).length();
}

// A part hung from the world at (0, 0) by its top, 2 units above its centre.
TEST_F(PhysicsTest, DisablingAHingeFreesThePartAndEnablingTiesItAgain) {
    GameObject& part = ball("Limb", {1, -2}, 0.3f);
    auto& hinge = part.addComponent<HingeJoint2D>();
    hinge.setAnchor({-1, 2});
    steps(50);
    EXPECT_TRUE(hinge.holds());
    EXPECT_LT(distanceTo(part, {-1, 2}, {0, 0}), 0.02f);  // it swings about the anchor
    EXPECT_NEAR(hinge.connectedAnchor().x, 0, 1e-4f);     // worked out as a world point
    EXPECT_NEAR(hinge.connectedAnchor().y, 0, 1e-4f);

    hinge.setEnabled(false);
    EXPECT_FALSE(hinge.holds());
    const float y = part.transform().position().y;
    steps(25);
    EXPECT_LT(part.transform().position().y, y - 1);  // the part comes loose

    hinge.setEnabled(true);
    frame(kFixedStep);
    const Vec2 tied = part.transform().transformPoint(Vec3(Vec2{-1, 2})).xy();
    steps(40);
    EXPECT_TRUE(hinge.holds());
    EXPECT_LT(distanceTo(part, {-1, 2}, tied), 0.05f);
}

TEST_F(PhysicsTest, AHingeBetweenTwoBodiesKeepsTheirAnchorsTogether) {
    GameObject& torso = at("Torso", {0, 0});
    torso.addComponent<Rigidbody2D>().setBodyType(BodyType::Kinematic);
    torso.addComponent<BoxCollider2D>();
    GameObject& arm = ball("Arm", {1.5f, 0}, 0.3f);
    auto& hinge = arm.addComponent<HingeJoint2D>();
    hinge.setConnectedBody(&body(torso));
    hinge.setAnchor({-1, 0});
    hinge.setUseLimits(true);
    hinge.setLimits(-10, 10);
    steps(60);
    EXPECT_LT(distanceTo(arm, {-1, 0}, {0.5f, 0}), 0.02f);
    EXPECT_NEAR(hinge.connectedAnchor().x, 0.5f, 1e-4f);  // local to the torso
    // The limit holds the arm 10 degrees below the level, its centre 1 from the anchor.
    EXPECT_NEAR(hinge.jointAngle(), -10, 1);
    EXPECT_NEAR(arm.transform().position().y, -std::sin(10 * kDegToRad), 0.02f);
}

// Whatever hangs from a destroyed body falls; it is not tied to the world instead.
TEST_F(PhysicsTest, AJointLetsGoWhenItsConnectedBodyIsDestroyed) {
    GameObject& rope = at("rope", {0, 0});
    rope.addComponent<Rigidbody2D>().setBodyType(BodyType::Kinematic);
    GameObject& weight = ball("Weight", {0, -2}, 0.3f);
    auto& hinge = weight.addComponent<HingeJoint2D>();
    hinge.setConnectedBody(&body(rope));
    hinge.setAnchor({0, 2});
    steps(20);
    EXPECT_TRUE(hinge.holds());
    runtime->destroy(rope);
    steps(30);
    EXPECT_FALSE(hinge.holds());
    EXPECT_LT(weight.transform().position().y, -3);
    // Given a new body, it ties again.
    GameObject& hook = at("Hook", weight.transform().position().xy());
    hook.addComponent<Rigidbody2D>().setBodyType(BodyType::Static);
    hinge.setConnectedBody(&body(hook));
    frame(kFixedStep);
    EXPECT_TRUE(hinge.holds());
}

TEST_F(PhysicsTest, ADistanceJointKeepsItsLength) {
    struct Case {
        const char* what;
        bool autoDistance;
        float distance;
        float expected;
    };
    for (const Case c : {Case{"set", false, 2, 2}, Case{"measured", true, 5, 3}}) {
        GameObject& o = ball("Balloon", {3, 0}, 0.3f);
        auto& string = o.addComponent<DistanceJoint2D>();
        string.setAutoConfigureDistance(c.autoDistance);
        string.setDistance(c.distance);
        string.setAutoConfigureConnectedAnchor(false);
        string.setConnectedAnchor({0, 0});  // a world point
        steps(100);
        EXPECT_NEAR(o.transform().position().xy().length(), c.expected, 0.02f) << c.what;
        EXPECT_NEAR(string.distance(), c.expected, 1e-4f) << c.what;
        string.setDistance(1);
        if (!c.autoDistance) {
            steps(60);
            EXPECT_NEAR(o.transform().position().xy().length(), 1, 0.02f) << c.what;
        }
        runtime->destroy(o);
        frame(kFixedStep);
    }
}

// A rope (maxDistanceOnly) holds a body at most its length away and leaves
// one lying closer where it lies; a rod holds it at its length either way.
TEST_F(PhysicsTest, ARopeJointHoldsAtItsLengthButNotCloser) {
    struct Case {
        const char* what;
        bool onFloor;  // lying on a floor 1.72 from the anchor, or hanging 4 under it
        bool rope;
        float expected;  // distance from the anchor once settled
    };
    const Vec2 anchor{0, 1.8f};
    for (const Case c : {Case{"a rope holds a hanging load at its length", false, true, 2},
                         Case{"a slack rope leaves a lying load alone", true, true, 1.72f},
                         Case{"a rod holds a lying load at its length", true, false, 2}}) {
        GameObject* floor = c.onFloor ? &wall("Floor", {0, -0.5f}, {10, 1}) : nullptr;
        GameObject& o = ball("Load", c.onFloor ? Vec2{1, 0.4f} : Vec2{0, -2.2f}, 0.4f);
        auto& joint = o.addComponent<DistanceJoint2D>();
        joint.setAutoConfigureDistance(false);
        joint.setDistance(2);
        joint.setMaxDistanceOnly(c.rope);
        joint.setAutoConfigureConnectedAnchor(false);
        joint.setConnectedAnchor(anchor);  // a world point
        steps(150);
        EXPECT_NEAR((o.transform().position().xy() - anchor).length(), c.expected, 0.05f) << c.what;
        runtime->destroy(o);
        if (floor) runtime->destroy(*floor);
        frame(kFixedStep);
    }
}

// The balloon's way of tying: a joint added in a contact callback, set up
// there, connected to a body spawned a moment before.
TEST_F(PhysicsTest, AJointAddedAndSetUpInACallbackTiesAtTheNextStep) {
    wall("Floor", {0, 0}, {10, 1});
    GameObject& limb = ball("Char", {0, 3}, 0.4f);
    GameObject& balloon = ball("Baloon", {0, 6}, 0.3f);
    body(balloon).setGravityScale(0);
    ContactProbe& onLimb = probeOn(limb);
    DistanceJoint2D* string = nullptr;
    onLimb.onHit = [&](const Collision2D&) {
        if (string) return;
        string = &limb.addComponent<DistanceJoint2D>();
        string->setAutoConfigureDistance(false);
        string->setAutoConfigureConnectedAnchor(false);
        string->setAnchor({0, 0.4f});
        string->setDistance(2);
        string->setConnectedBody(&body(balloon));
        body(balloon).setGravityScale(-20);
    };
    steps(200);
    ASSERT_TRUE(string);
    EXPECT_TRUE(string->holds());
    const Vec2 top = limb.transform().transformPoint(Vec3(Vec2{0, 0.4f})).xy();
    EXPECT_NEAR((balloon.transform().position().xy() - top).length(), 2, 0.05f);
    EXPECT_GT(limb.transform().position().y, 3);  // lifted off the floor
}

// A load of 10 hung 4 under a hook and pushed sideways. A grip of half a
// percent of its weight ends a sway of a few centimetres and lets it sleep;
// a real swing goes on much as before.
TEST_F(PhysicsTest, AFrictionJointEndsASmallSwayButNotASwing) {
    struct Case {
        const char* what;
        float grip;  // the friction joint's force and torque; 0: none
        float push;  // units per second, sideways
        bool asleep;
        float swingAfter;  // the least sideways reach in the last two seconds
    };
    for (const Case c : {Case{"a bare rope sways on", 0, 0.1f, false, 0.03f},
                         Case{"a grip ends the sway", 0.5f, 0.1f, true, 0},
                         Case{"a grip lets a swing go on", 0.5f, 2, false, 0.8f}}) {
        GameObject& load = ball("Load", {0, -4}, 0.4f, 10);
        auto& rope = load.addComponent<DistanceJoint2D>();
        rope.setMaxDistanceOnly(true);
        rope.setAutoConfigureConnectedAnchor(false);
        rope.setConnectedAnchor({0, 0});
        if (c.grip > 0) {
            auto& grip = load.addComponent<FrictionJoint2D>();
            grip.setMaxForce(c.grip);
            grip.setMaxTorque(c.grip);
        }
        frame(kFixedStep);
        body(load).setVelocity({c.push, 0});
        steps(300);
        float reach = 0;
        for (int i = 0; i < 100; ++i) {
            frame(kFixedStep);
            reach = std::max(reach, std::abs(load.transform().position().x));
        }
        EXPECT_EQ(!body(load).isAwake(), c.asleep) << c.what;
        EXPECT_GE(reach, c.swingAfter) << c.what;
        runtime->destroy(load);
        frame(kFixedStep);
    }
}

}  // namespace
}  // namespace rb::testing
