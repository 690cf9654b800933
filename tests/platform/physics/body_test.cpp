// Rigid bodies: gravity, forces and impulses, the designer's mass, moves by
// code, body types and what is left when a body is destroyed.
#include "physics_fixture.h"
#include "platform/core/layers.h"

namespace rb::testing {
namespace {

// The strength the world's default gravity is expected to have. Up is positive y, so falling
// bodies have negative velocities.
constexpr float g = 9.81f;

TEST_F(PhysicsTest, ABodyFallsByItsGravityScale) {
    struct Case {
        float scale;
    };
    // A scale of 0 must leave the ball hanging and a negative one must make it rise.
    for (const Case c : {Case{1}, Case{0.5f}, Case{0}, Case{-2}}) {
        GameObject& o = ball("Ball", {0, 0});
        body(o).setGravityScale(c.scale);
        const int n = 25;
        steps(n);
        const float dt = kFixedStep;
        EXPECT_NEAR(body(o).velocity().y, -g * c.scale * n * dt, 1e-3f) << c.scale;
        // Box2D integrates the velocity first, then the position.
        EXPECT_NEAR(o.transform().position().y, -g * c.scale * dt * dt * n * (n + 1) / 2, 1e-3f)
            << c.scale;
        EXPECT_FLOAT_EQ(o.transform().position().y, body(o).position().y);
        runtime->destroy(o);
        // Destroying takes effect with the end of a frame. Running one here removes the ball
        // before the next case puts another in the same place.
        frame(kFixedStep);
    }
}

TEST_F(PhysicsTest, AForceActsForOneStepAndAnImpulseAtOnce) {
    physics->setGravity({0, 0});
    GameObject& o = ball("Ball", {0, 0}, 0.5f, 2);
    body(o).addForce({10, 0});
    body(o).addForce({0, -4});  // forces of one step add up
    frame(kFixedStep);
    // The ball's mass is 2, so a force of 10 over one step of 0.02 s adds 10 * 0.02 / 2 = 0.1
    // units/s. Had the force stayed on, the second frame would show 0.2.
    EXPECT_NEAR(body(o).velocity().x, 10 * kFixedStep / 2, 1e-6f);
    EXPECT_NEAR(body(o).velocity().y, -4 * kFixedStep / 2, 1e-6f);
    frame(kFixedStep);
    EXPECT_NEAR(body(o).velocity().x, 10 * kFixedStep / 2, 1e-6f);  // gone after its step

    body(o).setVelocity({0, 0});
    body(o).addImpulse({4, -2});
    // An impulse is divided by the mass but not multiplied by the step: 4 / 2 = 2, readable at
    // once.
    EXPECT_NEAR(body(o).velocity().x, 2, 1e-6f);  // before any step
    EXPECT_NEAR(body(o).velocity().y, -1, 1e-6f);
}

// A force added in a physics-step callback acts in that very step.
TEST_F(PhysicsTest, AForceFromThePhysicsStepCallbackActsInThatStep) {
    struct Pusher : Behaviour {
        const char* typeName() const override { return "Pusher"; }
        void onPhysicsStep() override {
            // Pushes in the first step only, so the velocity shows exactly one application of the
            // force.
            if (!done) getBody().addForce({50, 0});
            done = true;
        }
        Rigidbody2D& getBody() { return *gameObject().getComponent<Rigidbody2D>(); }
        bool done = false;
    };
    physics->setGravity({0, 0});
    GameObject& o = ball("Ball", {0, 0});
    o.addComponent<Pusher>();
    frame(kFixedStep);
    // Only one frame has run. If the callback came after the world's step, the velocity would
    // still be 0 here.
    EXPECT_NEAR(body(o).velocity().x, 50 * kFixedStep, 1e-5f);
}

TEST_F(PhysicsTest, ForcesAndImpulsesDoNotMoveKinematicOrStaticBodies) {
    physics->setGravity({0, 0});
    for (const BodyType type : {BodyType::Kinematic, BodyType::Static}) {
        GameObject& o = ball("Ball", {0, 0});
        body(o).setBodyType(type);
        body(o).addForce({100, 0});
        body(o).addImpulse({100, 0});
        frame(kFixedStep);
        EXPECT_EQ(body(o).velocity(), Vec2(0, 0));
        runtime->destroy(o);
        // Completes the destroy, so that the kinematic ball is gone before the static one is made
        // at the same point.
        frame(kFixedStep);
    }
}

// Momentum across a head-on, dead contact shows the mass Box2D really uses:
// a body of 3 meeting a body of 1 at 4 units/s leaves them both at 3.
TEST_F(PhysicsTest, TheDesignersMassSurvivesScaleColliderAndTypeChanges) {
    struct Case {
        const char* what;
        // Applied to body A after a first frame, so each change meets a body that is already in
        // the simulation and not one still being set up.
        std::function<void(GameObject&)> change;
    };
    const Case cases[] = {
        {"nothing", [](GameObject&) {}},
        {"scaled up",
         [](GameObject& a) {
             a.transform().setLocalScale({2, 2, 1});
         }},
        {"scaled down",
         [](GameObject& a) {
             a.transform().setLocalScale({0.5f, 0.5f, 1});
         }},
        {"a collider added",
         [](GameObject& a) { a.addComponent<CircleCollider2D>().setRadius(0.7f); }},
        {"colliders swapped",
         [](GameObject& a) {
             a.getComponent<BoxCollider2D>()->setEnabled(false);
             a.addComponent<CircleCollider2D>().setRadius(0.3f);
         }},
        {"made kinematic and dynamic again",
         [](GameObject& a) {
             body(a).setBodyType(BodyType::Kinematic);
             body(a).setBodyType(BodyType::Dynamic);
         }},
        {"rotation fixed", [](GameObject& a) { body(a).setFixedRotation(true); }},
    };
    physics->setGravity({0, 0});
    for (const Case& c : cases) {
        GameObject& a = at("A", {-4, 0});
        a.addComponent<Rigidbody2D>().setMass(3);
        // Without friction on either box, the hit can push only along its normal.
        a.addComponent<BoxCollider2D>().setFriction(0);
        GameObject& b = at("B", {0, 0});
        b.addComponent<Rigidbody2D>().setMass(1);
        b.addComponent<BoxCollider2D>().setFriction(0);
        frame(kFixedStep);
        c.change(a);
        frame(kFixedStep);
        // Set after the change, so every case starts the run at the same speed. The centres are 4
        // units apart and 80 steps at 4 units/s would cover 6.4, which leaves time for the hit.
        body(a).setVelocity({4, 0});
        steps(80);
        const float va = body(a).velocity().x, vb = body(b).velocity().x;
        // Momentum before the hit is 3 * 4 + 1 * 0 = 12, shared afterwards by a total mass of 4.
        // If doubling the box's sides raised its mass fourfold to 12, both would end near 48 / 13
        // = 3.69 and the checks would fail.
        EXPECT_NEAR(3 * va + 1 * vb, 12, 0.01f) << c.what;
        EXPECT_NEAR(va, 3, 0.05f) << c.what;
        EXPECT_NEAR(vb, 3, 0.05f) << c.what;
        // The reported mass is checked apart from the motion, since the two could disagree: the
        // component may still say 3 while the simulation uses another value.
        EXPECT_FLOAT_EQ(body(a).mass(), 3) << c.what;
        runtime->destroy(a);
        runtime->destroy(b);
        frame(kFixedStep);
    }
}

TEST_F(PhysicsTest, AnObjectMovedByCodeTakesItsBodyAlong) {
    GameObject& o = ball("Ball", {0, 0});
    // Without gravity the step adds no motion of its own, so the body must end exactly where code
    // put the object.
    body(o).setGravityScale(0);
    frame(kFixedStep);
    o.transform().setPosition({10, 5, 0});
    o.transform().setEulerAngles({0, 0, 30});
    frame(kFixedStep);
    EXPECT_NEAR(body(o).position().x, 10, 1e-4f);
    EXPECT_NEAR(body(o).position().y, 5, 1e-4f);
    EXPECT_NEAR(body(o).rotation(), 30, 1e-3f);
    // And it collides where it now is.
    EXPECT_EQ(physics->overlapPoint({10.2f, 5}), o.getComponent<CircleCollider2D>());
}

// A platform that code slides along is driven over each step: a crate on it
// rides along by friction; a far jump still teleports, and when code stops
// moving it, it stops.
TEST_F(PhysicsTest, AKinematicBodyMovedByCodeCarriesWhatRestsOnIt) {
    GameObject& platform = wall("Platform", {0, 0}, {6, 0.5f});
    platform.addComponent<Rigidbody2D>().setBodyType(BodyType::Kinematic);
    // The platform is 0.5 high, so its top lies at 0.25. The crate is 1 high with its centre at
    // 0.75 and starts just touching it.
    GameObject& crate = at("Crate", {0, 0.75f});
    crate.addComponent<Rigidbody2D>().setMass(1);
    crate.addComponent<BoxCollider2D>().setSize({1, 1});
    steps(20);              // settles
    const float speed = 2;  // units per second
    for (int i = 0; i < 50; ++i) {
        const Vec3 p = platform.transform().position();
        // Each frame moves the platform by 2 * 0.02 = 0.04 units. Fifty frames make one second,
        // which is why the distance checked below equals the speed.
        platform.transform().setPosition({p.x + speed * kFixedStep, p.y, 0});
        frame(kFixedStep);
    }
    // Code set only positions. The velocity comes from the distance covered in the step, 0.04 /
    // 0.02 = 2, and friction needs it to drag the crate along.
    EXPECT_NEAR(body(platform).velocity().x, speed, 1e-3f);
    EXPECT_NEAR(platform.transform().position().x, speed, 1e-3f);
    // Friction takes half a second to bring it up to speed, then it rides.
    EXPECT_NEAR(body(crate).velocity().x, speed, 0.02f);
    // Speeding up evenly to 2 over half a second covers 0.5 units, and the remaining half second
    // adds 1. The crate should thus be near 1.5, behind the platform's 2.
    EXPECT_GT(crate.transform().position().x, 1.4f);
    steps(2);
    EXPECT_EQ(body(platform).velocity().x, 0);
    platform.transform().setPosition({20, 0, 0});
    frame(kFixedStep);
    // The jump from 2 to 20 would be 900 units/s if it were driven like the small moves. It must
    // place the platform without giving it any speed.
    EXPECT_EQ(body(platform).velocity().x, 0);
    EXPECT_NEAR(body(platform).position().x, 20, 1e-4f);
}

// Write-back runs parents first: a body below another keeps its own motion
// instead of being carried by its parent's move as well.
TEST_F(PhysicsTest, ABodyBelowAMovingBodyKeepsItsOwnMotion) {
    GameObject& parent = at("Parent", {0, 0});
    parent.addComponent<CircleCollider2D>();
    GameObject& child = at("Child", {3, 0}, &parent.transform());
    child.addComponent<Rigidbody2D>();
    child.addComponent<CircleCollider2D>();
    parent.addComponent<Rigidbody2D>();  // created after its child's body
    steps(30);
    // Both fall freely from the same height, about 1.82 units in 30 steps. If the parent's move
    // were added to the child's own, the child would end about twice as far down.
    EXPECT_NEAR(child.transform().position().y, parent.transform().position().y, 1e-3f);
    EXPECT_NEAR(child.transform().position().x, 3, 1e-3f);
    EXPECT_LT(parent.transform().position().y, -1);
}

TEST_F(PhysicsTest, AnUnsimulatedBodyFollowsItsParent) {
    GameObject& parent = at("Parent", {0, 0});
    GameObject& child = at("Child", {1, 0}, &parent.transform());
    child.addComponent<Rigidbody2D>().setSimulated(false);
    child.addComponent<CircleCollider2D>().setRadius(0.25f);
    steps(10);
    EXPECT_NEAR(child.transform().position().y, 0, 1e-6f);  // no gravity on it
    parent.transform().setPosition({5, 2, 0});
    frame(kFixedStep);
    // The child keeps its offset of 1 from the parent: 5 + 1 = 6, and it rises with it to 2. Its
    // body reports that place although it takes no part in the simulation.
    EXPECT_NEAR(body(child).position().x, 6, 1e-4f);
    EXPECT_NEAR(body(child).position().y, 2, 1e-4f);
    EXPECT_EQ(physics->overlapPoint({6, 2}), nullptr);  // out of the simulation
    body(child).setSimulated(true);
    steps(10);
    // Once simulated again it falls from 2 by itself: ten steps take it down by about 0.22, to
    // 1.78.
    EXPECT_LT(child.transform().position().y, 1.9f);
}

TEST_F(PhysicsTest, ABodyMadeStaticStopsAndDynamicFallsAgain) {
    GameObject& o = ball("Ball", {0, 0});
    steps(10);
    // Changed in mid-fall on purpose, so there is a velocity that the static body has to lose.
    body(o).setBodyType(BodyType::Static);
    const float y = o.transform().position().y;
    steps(10);
    EXPECT_FLOAT_EQ(o.transform().position().y, y);
    EXPECT_EQ(body(o).velocity(), Vec2(0, 0));
    body(o).setBodyType(BodyType::Dynamic);
    steps(10);
    // The body starts again from rest and drops about 0.22 in ten steps, well past the margin of
    // 0.1.
    EXPECT_LT(o.transform().position().y, y - 0.1f);
}

// The object stays where it is, without physics; colliders below it become static.
TEST_F(PhysicsTest, DestroyingTheRigidBodyLeavesTheObjectInPlace) {
    GameObject& o = ball("Falling", {0, 5});
    GameObject& part = at("Part", {0, 4}, &o.transform());
    part.addComponent<BoxCollider2D>().setSize({4, 0.5f});
    steps(10);
    // Destroys the component alone. The object, its own collider and the part below it remain.
    runtime->destroy(body(o));
    frame(kFixedStep);
    // Read only after the frame that carries out the destroy, so it is the place where the object
    // came to rest.
    const Vec3 pos = o.transform().position();
    steps(30);
    EXPECT_EQ(o.transform().position(), pos);
    EXPECT_EQ(part.getComponent<BoxCollider2D>()->attachedRigidbody(), nullptr);
    // In the simulation without a rigid body means that the collider is now static.
    EXPECT_TRUE(part.getComponent<BoxCollider2D>()->inSimulation());

    // Something dropped on the part now lands on it and stays.
    GameObject& other = ball("Other", {1.5f, pos.y + 3}, 0.25f);
    steps(100);
    // The part is 0.5 high, which puts its top 0.25 above its centre, and the ball's radius adds
    // another 0.25. At x = 1.5 the ball comes down on the part, whose half width is 2.
    EXPECT_NEAR(other.transform().position().y, part.transform().position().y + 0.25f + 0.25f,
                0.05f);
    EXPECT_EQ(o.transform().position(), pos);
}

TEST_F(PhysicsTest, CollidersOfADestroyedBodyGoToTheBodyAbove) {
    GameObject& top = at("Top", {0, 0});
    top.addComponent<Rigidbody2D>().setBodyType(BodyType::Kinematic);
    GameObject& middle = at("Middle", {0, 0}, &top.transform());
    middle.addComponent<Rigidbody2D>().setBodyType(BodyType::Kinematic);
    GameObject& leaf = at("Leaf", {1, 0}, &middle.transform());
    auto& collider = leaf.addComponent<CircleCollider2D>();
    frame(kFixedStep);
    // A collider belongs to the nearest body at or above its object, so the middle one wins over
    // the top one.
    EXPECT_EQ(collider.attachedRigidbody(), &body(middle));
    runtime->destroy(body(middle));
    frame(kFixedStep);
    EXPECT_EQ(collider.attachedRigidbody(), &body(top));
    // A body that is given to the leaf later takes its collider.
    auto& own = leaf.addComponent<Rigidbody2D>();
    frame(kFixedStep);
    EXPECT_EQ(collider.attachedRigidbody(), &own);
}

TEST_F(PhysicsTest, AStaticColliderMovedUnderARigidBodyJoinsIt) {
    GameObject& carrier = ball("Carrier", {0, 0});
    body(carrier).setGravityScale(0);
    GameObject& stuck = wall("Stuck", {3, 0}, {1, 1});
    frame(kFixedStep);
    EXPECT_EQ(stuck.getComponent<BoxCollider2D>()->attachedRigidbody(), nullptr);
    // Changing the parent is all the code does. The next frame has to notice it and move the
    // collider from the static world to the carrier's body.
    stuck.transform().setParent(&carrier.transform());
    frame(kFixedStep);
    EXPECT_EQ(stuck.getComponent<BoxCollider2D>()->attachedRigidbody(), &body(carrier));
    body(carrier).setVelocity({0, 2});
    steps(10);
    // Looks for the shape where its object now is: the transform and the collider must have risen
    // together with the carrier.
    EXPECT_EQ(physics->overlapPoint(stuck.transform().position().xy()),
              stuck.getComponent<BoxCollider2D>());
}

TEST_F(PhysicsTest, MovingAStaticColliderWakesWhatRestsOnIt) {
    GameObject& floor = wall("Floor", {0, 0}, {10, 1});
    GameObject& o = ball("Ball", {0, 1}, 0.5f);
    steps(150);
    // The test proves nothing unless the ball sleeps, because an awake ball would fall without
    // being woken.
    ASSERT_FALSE(body(o).isAwake());
    floor.transform().setPosition({0, -5, 0});
    steps(20);
    // Twenty steps of free fall cover about 0.82 units, so a ball woken at once is near 0.18. One
    // left asleep would still be at 1.
    EXPECT_LT(o.transform().position().y, 0.5f);
}

TEST_F(PhysicsTest, ALaunchAboveTheSpeedLimitIsLoggedOnce) {
    physics->setGravity({0, 0});
    GameObject& a = ball("Fast", {0, 0});
    // Placed 10 units higher, so the two balls cannot meet and change each other's speed.
    GameObject& b = ball("Faster", {0, 10});
    body(a).addImpulse({150, 0});
    frame(kFixedStep);
    body(b).addImpulse({200, 0});
    frame(kFixedStep);
    // The second launch is faster still, yet adds no line. The message names the first speed, 150.
    EXPECT_EQ(runtime->log().count("units/s"), 1);
    EXPECT_TRUE(runtime->log().contains(
        "physics: a body was launched at 150.0 units/s; the engine moves at most 100 units/s"));
}

TEST_F(PhysicsTest, TheWorldMayGoBeforeOrAfterTheRuntime) {
    GameObject& o = ball("Ball", {0, 0});
    // The joint is included so that a joint, bodies and colliders all have to release their Box2D
    // parts.
    o.addComponent<HingeJoint2D>();
    wall("Floor", {0, -3}, {10, 1});
    steps(3);
    physics.reset();  // the components let go of Box2D
    // The runtime must get through a frame with components alive and no world behind them.
    frame(kFixedStep);
    EXPECT_FALSE(PhysicsWorld::exists());
    // A new world can serve the same runtime, and a ball made now must work in it while the older
    // objects are still there.
    physics = std::make_unique<PhysicsWorld>(*runtime);
    ball("Again", {0, 0});
    steps(3);
    runtime.reset();  // now the components go first
    physics.reset();
}

}  // namespace
}  // namespace rb::testing

namespace rb::testing {
namespace {

// The bridge looks only at bodies that code touched since the last step;
// bodies at rest must still see every such change within one step.
TEST_F(PhysicsTest, BodiesAtRestSeeWhatCodeDoesToThemWithinAStep) {
    const int ghosts = Layers::shared().define("PhysicsTestGhosts");
    ASSERT_GE(ghosts, 0);
    physics->setLayersTouch(ghosts, 0, false);
    struct Case {
        const char* what;
        std::function<void(GameObject& root, GameObject& crate, GameObject& part)> change;
        std::function<void(GameObject& crate)> check;
        // One step is enough where the change itself moves the body. Cases that wait for a push or
        // a fall ask for 30.
        int steps = 1;
    };
    const std::vector<Case> cases{
        {"its object moved",
         [](GameObject&, GameObject& crate, GameObject&) {
             crate.transform().setPosition({3, 6, 0});
         },
         [](GameObject& crate) {
             EXPECT_NEAR(body(crate).position().x, 3, 1e-3f);
             // The crate is falling again, but one step from 6 takes off only about 0.004.
             EXPECT_GT(body(crate).position().y, 5.9f);
         }},
        {"the object above it moved",
         [](GameObject& root, GameObject&, GameObject&) {
             root.transform().setPosition({-3, 4, 0});
         },
         [](GameObject& crate) { EXPECT_NEAR(body(crate).position().x, -3, 1e-3f); }},
        {"its collider's object grown",
         [](GameObject&, GameObject&, GameObject& part) {
             // The box grows to a height of 3 around its centre at 1, so its lower edge goes to
             // -0.5, one unit below the floor's top at 0.5. The contact then has to push the crate
             // up towards 2.
             part.transform().setLocalScale({1, 3, 1});
         },
         [](GameObject& crate) { EXPECT_GT(body(crate).position().y, 1.4f); },  // pushed up
         30},
        {"its object moved to a layer the floor does not touch",
         [&](GameObject&, GameObject& crate, GameObject& part) {
             // The body is on the crate and the collider on the part, so both objects change
             // layer.
             crate.setLayer(ghosts);
             part.setLayer(ghosts);
         },
         [](GameObject& crate) { EXPECT_LT(body(crate).position().y, 0); },  // fell through
         30},
    };
    for (const Case& c : cases) {
        GameObject& floor = wall("Floor", {0, 0}, {40, 1});
        GameObject& root = at("Root", {0, 0});
        // Body and collider sit on different levels below the root, so a change can come from
        // above the body, from its own object or from below it.
        GameObject& crate = at("Crate", {0, 1}, &root.transform());
        crate.addComponent<Rigidbody2D>();
        GameObject& part = at("Part", {0, 1}, &crate.transform());
        part.addComponent<BoxCollider2D>().setSize({1, 1});
        steps(100);
        ASSERT_FALSE(body(crate).isAwake()) << c.what;  // at rest and asleep
        c.change(root, crate, part);
        steps(c.steps);
        c.check(crate);
        runtime->destroy(root);
        runtime->destroy(floor);
        // Completes the destroys, so that the next case does not build its floor and crate into
        // the old ones.
        frame(kFixedStep);
    }
}

}  // namespace
}  // namespace rb::testing
