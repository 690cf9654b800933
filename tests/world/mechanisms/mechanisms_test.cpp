// Mechanisms: the door's easing and rest, what presses a button, what a spike
// ball does to what it touches, and which exit a portal's arrow takes.
#include <memory>
#include <string>

#include "game/level_fixture.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/hinge_joint2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"
#include "projectiles/explosives/TNTScript.h"
#include "world/mechanisms/Door.h"
#include "world/mechanisms/InPortal.h"
#include "world/mechanisms/OutPortal.h"
#include "world/mechanisms/SpikeBall.h"
#include "world/mechanisms/TurnOnPortal.h"
#include "world/mechanisms/buttonScript.h"

namespace game_test {
namespace {

// Runs the mechanisms in a real physics world: the tests place bodies so that they overlap, and
// the touches that follow come from the simulation, not from direct calls.
class MechanismTest : public LevelTest {
protected:
    MechanismTest() : physics(*runtime) {}
    // The scene's bodies go before the physics world does.
    ~MechanismTest() override { runtime->loadSceneNow("MainMenu"); }

    rb::GameObject& at(const std::string& name, rb::Vec3 p, rb::Transform* parent = nullptr) {
        rb::GameObject& o = object(name, parent);
        // Set after parenting and in world space, so `p` is where the object ends up whatever its
        // parent's position.
        o.transform().setPosition(p);
        return o;
    }
    // A weightless dynamic box, so it stays where it is put.
    rb::GameObject& floating(const std::string& name, rb::Vec3 p, rb::Transform* parent = nullptr) {
        rb::GameObject& o = at(name, p, parent);
        o.addComponent<rb::Rigidbody2D>().setGravityScale(0);
        o.addComponent<rb::BoxCollider2D>().setSize({0.5f, 0.5f});
        return o;
    }

    // A member of this class, so it is destroyed after the destructor's body has changed the
    // scene, and before the runtime it was built on, which belongs to a base class.
    rb::PhysicsWorld physics;
};

// ---------------------------------------------------------------- the door

class DoorTest : public MechanismTest {
protected:
    // Wings at x = 0 and 4, closed targets there, open targets 2 further out.
    Door& door(Door::DoorState state) {
        rb::GameObject& root = object("Door");
        // Away from the origin, so a door that mixed up local and world positions would miss its
        // targets.
        root.transform().setPosition({5, 5, 0});
        auto point = [&](const char* name, float x) -> rb::Transform& {
            // Placed at world x 5 + x under a root at 5, which gives each point the local x named
            // in the call.
            return at(name, {5 + x, 5, 0}, &root.transform()).transform();
        };
        rb::Transform& left = point("DoorLeft", 0);
        rb::Transform& right = point("DoorRight", 4);
        rb::Transform& leftClosed = point("LeftClosed", 0);
        rb::Transform& leftOpen = point("LeftOpen", -2);
        rb::Transform& rightClosed = point("RightClosed", 4);
        rb::Transform& rightOpen = point("RightOpen", 6);
        return add<Door>(root, [&](Door& d) {
            d.DoorLeft = &left;
            d.DoorRight = &right;
            // The order matters: the closed target comes first, the open one second, for both
            // wings.
            d.leftpos = {&leftClosed, &leftOpen};
            d.rightpos = {&rightClosed, &rightOpen};
            d.doorState = state;
        });
    }
    static float x(const rb::Ref<rb::Transform>& t) { return t.get()->localPosition().x; }
};

TEST_F(DoorTest, EachFrameTheWingsCoverAGrowingFractionOfTheirWay) {
    Door& d = door(Door::DoorState::Open);
    // The left wing's way is from 0 to -2, so a hundredth of it is -0.02; the right wing's, from 4
    // to 6, ends at 4.02.
    frame(0.1f);  // progress 0.01: one hundredth of the way
    EXPECT_NEAR(x(d.DoorLeft), -0.02f, 1e-5f);
    EXPECT_NEAR(x(d.DoorRight), 4.02f, 1e-5f);
    EXPECT_NEAR(d.t2, 0.01f, 1e-6f);
    // Opening advances t2 alone; t1 belongs to closing.
    EXPECT_EQ(d.t1, 0);
}

TEST_F(DoorTest, AnOpeningDoorRestsOnceTheLeftWingIsNearItsTarget) {
    Door& d = door(Door::DoorState::Open);
    int ran = 0;
    // The cap of 1200 frames is 20 s; a door that never rests then fails the assertion below
    // instead of looping forever.
    while (d.doorState != Door::DoorState::None && ran < 1200) {
        frame();
        ++ran;
    }
    ASSERT_EQ(d.doorState, Door::DoorState::None);
    EXPECT_LT(ran, 120);  // about 1.2 s for a way of 2
    // Only the left wing decides when the door rests. The right one has an equally long way, so it
    // stops equally near its target.
    EXPECT_LT(std::fabs(x(d.DoorLeft) + 2), 0.02f);
    EXPECT_GT(std::fabs(x(d.DoorLeft) + 2), 0.0f);  // resting short of it, not snapped
    EXPECT_NEAR(x(d.DoorRight), 6, 0.02f);
    // The reset is not expected in the frame that brings the door to rest, so one more frame runs
    // first.
    frame();
    EXPECT_EQ(d.t2, 0);  // at rest the progress is reset
    const float left = x(d.DoorLeft);
    frames(30);
    // Compared exactly: at rest not even a tiny step is allowed.
    EXPECT_EQ(x(d.DoorLeft), left);
    // Closing uses its own progress and the closed targets.
    d.doorState = Door::DoorState::Close;
    // 300 frames are 5 s, well over what a way of 2 needs.
    frames(300);
    EXPECT_EQ(d.doorState, Door::DoorState::None);
    EXPECT_NEAR(x(d.DoorLeft), 0, 0.02f);
    EXPECT_NEAR(x(d.DoorRight), 4, 0.02f);
}

TEST_F(DoorTest, ADoorAtRestNeverMoves) {
    Door& d = door(Door::DoorState::None);
    frames(60);
    EXPECT_EQ(x(d.DoorLeft), 0);
    EXPECT_EQ(x(d.DoorRight), 4);
}

// ---------------------------------------------------------------- the button

class ButtonTest : public MechanismTest {
protected:
    // A button's trigger area at the origin; it slides a block from (0, 5) to (4, 5).
    buttonScript& button() {
        rb::GameObject& b = object("Button");
        b.addComponent<rb::SpriteRenderer>().picture = rb::Picture("PressureButton");
        b.addComponent<rb::BoxCollider2D>().setIsTrigger(true);
        rb::GameObject& block = at("Block", {0, 5, 0});
        // The block is not a child of the button; the script reaches it only through its Door
        // reference.
        return add<buttonScript>(b, [&](buttonScript& s) {
            s.Door = &block.transform();
            s.movePos = {4, 5, 0};
            s.image2 = rb::Picture("PressureButtonDown");
        });
    }
    static float blockX(const buttonScript& s) { return s.Door.get()->position().x; }
};

TEST_F(ButtonTest, OnlyStickmenBallsAndTiedBalloonsPressIt) {
    struct Case {
        const char* name;
        bool presses;
    };
    // "empty" and "Bomb" are balloons still in flight.
    const Case cases[] = {{"Arrow", false},     {"empty", false},   {"Bomb", false},
                          {"Baloon", true},     {"CharLegL", true}, {"SpikeBall", true},
                          {"AllieTorso", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene clears away the last case's body and its pressed button.
        load("Level2");
        buttonScript& s = button();
        // Every body is the same box in the same place, so its name alone decides whether it
        // presses.
        floating(c.name, {0, 0, 0});
        frames(3);
        EXPECT_EQ(s.MoveSpike, c.presses);
        EXPECT_EQ(s.gameObject().getComponent<rb::SpriteRenderer>()->picture.name(),
                  c.presses ? "PressureButtonDown" : "PressureButton");
        // The slide must have begun within these three frames, along with the flag and the swapped
        // picture.
        EXPECT_EQ(blockX(s) > 0, c.presses);
    }
}

TEST_F(ButtonTest, ThePressSlidesTheObjectInOneSecondAndASecondPressChangesNothing) {
    buttonScript& s = button();
    frame();
    // The slide's start is taken from where the block stands, before anything presses the button.
    EXPECT_EQ(s.startpos, (rb::Vec3{0, 5, 0}));
    floating("CharTorso", {0, 0, 0});
    while (!s.MoveSpike) frame();
    runFor(0.5f);
    // Half of the way from 0 to 4. The slide covers about 0.07 a frame, so the tolerance allows
    // for one frame more or less.
    EXPECT_NEAR(blockX(s), 2, 0.1f);
    EXPECT_NEAR(s.Door.get()->position().y, 5, 1e-5f);  // a straight line
    floating("CharHead", {0, 0, 0});                    // a second body presses again
    // 1.05 s after the first press the block has arrived; had the second body restarted the slide,
    // it would be only about halfway.
    runFor(0.55f);
    EXPECT_NEAR(blockX(s), 4, 1e-5f);
    runFor(1);
    EXPECT_NEAR(blockX(s), 4, 1e-5f);
    // The timer runs on after the slide: 0.5 + 0.55 + 1 s is 2.05. Restarted by the second press
    // it would be near 1.55, so this also shows that the press left it alone.
    EXPECT_GT(s.t, 2);
}

// ---------------------------------------------------------------- the spike ball

class SpikeTest : public MechanismTest {
protected:
    // The level, with a spike ball at the origin.
    GameManager& level(LevelData counters) {
        GameManager& gm = startLevel("Level2", counters);
        rb::GameObject& spikes = at("SpikeBall", {0, 0, 0});
        // A limb's box centred at (0.5, 0.5) has its nearest corner at (0.25, 0.25), about 0.35
        // from the centre, so it overlaps this radius from the start.
        spikes.addComponent<rb::CircleCollider2D>().setRadius(0.6f);
        spikes.addComponent<SpikeBall>();
        return gm;
    }
    // A limb of a stickman, hinged to its torso, touching the spike ball.
    rb::HingeJoint2D& limb(rb::GameObject& root, const std::string& name, float x = 0.5f) {
        // At height 3 the torso is out of the ball's reach, so only the limb touches it.
        rb::GameObject& torso = floating(root.name() + "Torso", {x, 3, 0}, &root.transform());
        rb::GameObject& part = floating(name, {x, 0.5f, 0}, &root.transform());
        // The joint sits on the limb, not on the torso; a lost limb is one whose own hinge is
        // disabled.
        auto& hinge = part.addComponent<rb::HingeJoint2D>();
        hinge.setConnectedBody(torso.getComponent<rb::Rigidbody2D>());
        return hinge;
    }
};

TEST_F(SpikeTest, ALivingEnemyLosesTheLimbAndDiesOnce) {
    GameManager& gm = level(row(3, 0, 0));
    EnemyScript& e = enemy();
    // Both limbs touch the ball, yet the count must fall from 1 to 0 and no further.
    gm.BadPeopleInScene = 1;
    rb::HingeJoint2D& arm = limb(e.gameObject(), "CharArm", 0.5f);
    rb::HingeJoint2D& leg = limb(e.gameObject(), "CharLeg", -0.5f);
    frames(3);
    EXPECT_FALSE(arm.enabled());
    EXPECT_FALSE(leg.enabled());
    EXPECT_TRUE(e.IsDead);
    EXPECT_EQ(gm.BadPeopleInScene, 0);
    EXPECT_FALSE(gm.GameOver);
    EXPECT_TRUE(logged("CharArm"));
}

TEST_F(SpikeTest, ADeadEnemyOnlyLosesTheLimb) {
    GameManager& gm = level(row(3, 0, 0));
    EnemyScript& e = enemy();
    EnemyScript::Kill(&e);
    frame();
    // Set after the kill has been counted off, so a second count would show as 4.
    gm.BadPeopleInScene = 5;
    rb::HingeJoint2D& arm = limb(e.gameObject(), "CharArm");
    frames(3);
    EXPECT_FALSE(arm.enabled());
    EXPECT_FALSE(e.forCount);
    EXPECT_EQ(gm.BadPeopleInScene, 5);
}

TEST_F(SpikeTest, AnAllyTouchingItLosesTheLevelWithoutAnOffer) {
    // The level starts with some of each kind in stock, so the zeros below can only come from the
    // loss.
    GameManager& gm = level(row(3, 2, 1));
    // This root carries no EnemyScript; the limb belongs to an ally.
    rb::HingeJoint2D& arm = limb(object("Ally"), "AllieArm");
    frames(3);
    EXPECT_FALSE(arm.enabled());
    EXPECT_TRUE(gm.GameOver);
    EXPECT_EQ(gm.KnifeOfLevel, 0);
    EXPECT_EQ(gm.BombOfLevel, 0);
    EXPECT_EQ(gm.BaloonOfLevel, 0);
    EXPECT_EQ(prefs.getInt("NoShop", 0), 1);
}

TEST_F(SpikeTest, TntTouchingItIsSetOff) {
    level(row(3, 0, 0));
    // The box reaches down to y 0.25, inside the ball's radius of 0.6.
    auto& tnt = floating("TNT", {0, 0.5f, 0}).addComponent<TNTScript>();
    frames(3);
    EXPECT_TRUE(tnt.Explode);
}

// ---------------------------------------------------------------- portals

class PortalTest : public MechanismTest {
protected:
    // Builds a pair of portals and the switch that turns the second one on. The exits differ in
    // both place and angle, 90 degrees for the in-portal and 180 for the out-portal, so an arrow's
    // position and rotation tell which one it came from.
    PortalTest() {
        arrowPrefab = &templ("Arrow", {{"name", "Arrow"}});
        startLevel("Level2", row(3, 0, 0), [](GameManager&) {});
        // The in-portal at the origin exits upwards; its partner far right exits left.
        rb::GameObject& in = at("InPortal", {0, 0, 0});
        in.transform().setEulerAngles({0, 0, 90});
        in.addComponent<rb::CircleCollider2D>().setIsTrigger(true);
        rb::GameObject& inExit = at("InExit", {0, 3, 0}, &in.transform());
        rb::GameObject& out = at("OutPortal", {20, 0, 0});
        out.transform().setEulerAngles({0, 0, 180});
        out.addComponent<rb::CircleCollider2D>().setIsTrigger(true);
        rb::GameObject& outExit = at("OutExit", {17, 0, 0}, &out.transform());
        // The partner starts switched off; until it is turned on, the in-portal has to use its own
        // exit.
        out.setActive(false);
        inPortal = &add<InPortal>(in, [&](InPortal& p) {
            p.Arrowprefab = arrowPrefab;
            p.NewPos = &inExit.transform();
            p.OutPortalObj = &out;
        });
        outPortal = &add<OutPortal>(out, [&](OutPortal& p) {
            p.ArrowPrefab = arrowPrefab;
            p.NewPos = &outExit.transform();
            p.InPortalObj = &in;
        });
        // Ten units from the in-portal, so a body put at one does not touch the other.
        rb::GameObject& sw = at("Switch", {0, -10, 0});
        sw.addComponent<rb::CircleCollider2D>().setIsTrigger(true);
        add<TurnOnPortal>(sw, [&](TurnOnPortal& t) { t.portalobj = &out; });
    }
    // Copies of the arrow template that are live in the scene.
    std::vector<rb::GameObject*> arrows() {
        std::vector<rb::GameObject*> found;
        runtime->forEachActiveObject([&](rb::GameObject& o) {
            // A copy's name is the template's followed by a bracket. The arrows the tests send in,
            // such as "Arrow" or "ArrowCopy", have no bracket there and are not counted.
            if (o.name().starts_with("Arrow(")) found.push_back(&o);
            return true;
        });
        return found;
    }
    // Something that drifts into a trigger area at `p`.
    rb::Ref<rb::GameObject> enter(const std::string& name, rb::Vec3 p) {
        // Returned as a Ref so that a test can ask whether the portal destroyed the body: it then
        // reads null.
        rb::Ref<rb::GameObject> o(floating(name, p));
        // Time for the physics to report the touch and for a destroyed body to go.
        frames(2);
        return o;
    }
    void expectOneArrowLeaving(rb::Vec3 from, float degrees) {
        const auto found = arrows();
        // A failed assertion leaves only this helper, but that is enough to keep front() from
        // being read on an empty list.
        ASSERT_EQ(found.size(), 1u);
        const rb::Transform& t = found.front()->transform();
        EXPECT_NEAR((t.position() - from).length(), 0, 1e-4f);
        EXPECT_NEAR(t.eulerAngles().z, degrees, 1e-3f);
        // Cleared away so that the next call again finds exactly one arrow.
        runtime->destroy(*found.front());
        frame();
    }

    rb::GameObject* arrowPrefab = nullptr;
    InPortal* inPortal = nullptr;
    OutPortal* outPortal = nullptr;
};

TEST_F(PortalTest, AnArrowLeavesFromTheSamePortalUntilTheSwitchTurnsOnThePartner) {
    GameManager& gm = *runtime->findObjectOfType<GameManager>();
    // The name need not be exactly "Arrow"; starting with it is enough here.
    rb::Ref<rb::GameObject> first = enter("ArrowCopy", {0, 0, 0});
    // The arrow that entered is destroyed, and a fresh copy leaves in its place.
    EXPECT_FALSE(first.get());
    expectOneArrowLeaving({0, 3, 0}, 90);

    rb::Ref<rb::GameObject> through = enter("ArrowThroughSwitch", {0, -10, 0});
    EXPECT_TRUE(through.get());  // the arrow flies on
    EXPECT_TRUE(outPortal->gameObject().activeSelf());
    // The switch works once and is then gone from the scene.
    EXPECT_FALSE(runtime->findObjectByPath("Switch"));
    runtime->destroy(*through.get());

    enter("Arrow", {0, 0, 0});
    expectOneArrowLeaving({17, 0, 0}, 180);
    // And back: the out-portal sends arrows to the in-portal's exit.
    enter("Arrow", {20, 0, 0});
    expectOneArrowLeaving({0, 3, 0}, 90);
    // Copies made by portals are not taken from the level's arrows: after three passes the count
    // is still 3.
    EXPECT_EQ(gm.KnifeOfLevel, 3);
}

TEST_F(PortalTest, OnlyArrowsGoThroughPortalsAndSwitches) {
    // The crate is put in the in-portal and the stickman's torso on the switch, so both kinds of
    // trigger are tried with something that is not an arrow.
    rb::Ref<rb::GameObject> crate = enter("WoodCrate", {0, 0, 0});
    rb::Ref<rb::GameObject> stickman = enter("CharTorso", {0, -10, 0});
    EXPECT_TRUE(crate.get());
    EXPECT_TRUE(stickman.get());
    EXPECT_TRUE(arrows().empty());
    EXPECT_FALSE(outPortal->gameObject().activeSelf());
}

TEST_F(PortalTest, AnOutPortalWithItsPartnerOffUsesItsOwnExit) {
    // Turned on directly, without the switch, to get the reverse of the usual start: this portal
    // on and its partner off.
    outPortal->gameObject().setActive(true);
    inPortal->gameObject().setActive(false);
    enter("Arrow", {20, 0, 0});
    expectOneArrowLeaving({17, 0, 0}, 180);
}

}  // namespace
}  // namespace game_test
