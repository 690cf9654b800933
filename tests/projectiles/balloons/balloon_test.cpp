// Balloons: the flying ball, tying to what it touches with a string of two
// units, growing, lifting, registering with enemies and popping on spikes.
#include "game/shot_fixture.h"
#include "platform/input/input_event.h"
#include "platform/physics/distance_joint2d.h"
#include "platform/render/line_renderer.h"
#include "projectiles/balloons/Baloon.h"
#include "projectiles/balloons/Baloon2.h"
#include "projectiles/balloons/MovingBaloon.h"

namespace game_test {
namespace {

// Shoots balloons without gravity and follows them from small flying ball to tied, swelling
// balloon. Baloon2 carries two colliders, the circle for flight and the polygon for the inflated
// shape, and swaps them when it ties. The tie puts a DistanceJoint2D on the object touched, with
// the balloon as its connected body, so the tests count strings on the target. The older Baloon
// hangs by a hinge of its own instead, and MovingBaloon is only pushed about.
class BalloonTest : public ShotTest {
protected:
    BalloonTest() { anchorPrefab = &templ("Anchor", {{"name", "Anchor"}}); }

    // A balloon shot at `at` flying at `velocity`, without gravity.
    Baloon2& shot(rb::Vec2 at, rb::Vec2 velocity) {
        rb::GameObject& o = object("Balloon");
        o.transform().setPosition({at.x, at.y, 0});
        o.addComponent<rb::SpriteRenderer>();
        o.addComponent<rb::LineRenderer>();
        auto& body = o.addComponent<rb::Rigidbody2D>();
        body.setMass(2);
        body.setGravityScale(0);
        body.setVelocity(velocity);
        auto& ball = o.addComponent<rb::CircleCollider2D>();
        // The script starts the balloon at a scale of 0.15, so in the world this radius is 2 x
        // 0.15 = 0.3 units.
        ball.setRadius(2);
        auto& inflated = o.addComponent<rb::PolygonCollider2D>();
        inflated.setPoints({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
        return add<Baloon2>(o, [&](Baloon2& b) {
            b.BulletCollider = &ball;
            b.BaloonCollider = &inflated;
            b.Emptyobj = anchorPrefab;
        });
    }
    // Pass the object that was hit, not the balloon: the joints sit on what the balloon is tied
    // to.
    static int strings(const rb::GameObject& o) {
        std::vector<rb::DistanceJoint2D*> joints;
        o.getComponents(joints);
        return static_cast<int>(joints.size());
    }

    rb::GameObject* anchorPrefab = nullptr;
};

TEST_F(BalloonTest, StartsAsASmallBallUnderANameNoArrowKnows) {
    startLevel("Level2", row(3, 0, 1));
    Baloon2& b = shot({0, 0}, {0, 0});
    // A scale other than 0.15 shows that the script sets its own starting size whatever the object
    // had before.
    b.transform().setLocalScale({0.4f, 0.4f, 0.4f});
    frame();
    EXPECT_EQ(b.gameObject().name(), "empty");
    EXPECT_FLOAT_EQ(b.transform().localScale().x, 0.15f);
    EXPECT_TRUE(b.BulletCollider->enabled());
    EXPECT_FALSE(b.BaloonCollider->enabled());
}

TEST_F(BalloonTest, PassesWallsAndPlatformsBy) {
    startLevel("Level2", row(3, 0, 1));
    rb::GameObject& wall = box("Wall_Platform", {2, 0}, {0.5f, 4});
    Baloon2& b = shot({0, 0}, {10, 0});
    // At 10 units a second the balloon has 3 units of travel in this time, and the wall's near
    // face is only 1.75 away, so a tie would have shown by now.
    runFor(0.3f);
    EXPECT_FALSE(b.Collided);
    EXPECT_EQ(b.gameObject().name(), "empty");
    EXPECT_EQ(strings(wall), 0);
}

TEST_F(BalloonTest, TiesToALimbAndTheSecondBalloonAddsItsOwnString) {
    GameManager& gm = startLevel("Level2", row(3, 0, 2));
    Stickman e = stickman("Char", {2, 0});
    Baloon2& first = shot({0, 0}, {10, 0});
    runFor(0.3f);
    ASSERT_TRUE(first.Collided);
    EXPECT_EQ(first.gameObject().name(), "Baloon");
    EXPECT_EQ(strings(*e.limb), 1);
    auto* string = e.limb->getComponent<rb::DistanceJoint2D>();
    EXPECT_FLOAT_EQ(string->distance(), 2);
    EXPECT_EQ(string->connectedBody(), first.gameObject().getComponent<rb::Rigidbody2D>());
    // A negative gravity scale makes the balloon fall upwards; this is what lifts the load.
    EXPECT_FLOAT_EQ(first.gameObject().getComponent<rb::Rigidbody2D>()->gravityScale(), -20);
    EXPECT_TRUE(first.BaloonCollider->enabled());
    EXPECT_FALSE(first.BulletCollider->enabled());
    ASSERT_EQ(e.enemy->connectedbaloons.size(), 1u);
    EXPECT_EQ(e.enemy->connectedbaloons[0].get(), &first.gameObject());
    // The anchor rides on the limb where the ball touched it.
    ASSERT_TRUE(first.incomingObjpt.get());
    EXPECT_EQ(first.incomingObjpt->gameObject().parent(), e.limb);

    // The first balloon is already moving the limb, so the shot starts 3 units to the left of
    // where the limb is now, not of where it was built.
    Baloon2& second = shot(e.limb->transform().position().xy() - rb::Vec2{3, 0}, {10, 0});
    runFor(0.3f);
    ASSERT_TRUE(second.Collided);
    std::vector<rb::DistanceJoint2D*> joints;
    e.limb->getComponents(joints);
    ASSERT_EQ(joints.size(), 2u);
    // Both joints are checked in the order of tying: a second tie that changed the first joint
    // instead of its own would cut the first balloon loose.
    EXPECT_EQ(joints[0]->connectedBody(), first.gameObject().getComponent<rb::Rigidbody2D>());
    EXPECT_EQ(joints[1]->connectedBody(), second.gameObject().getComponent<rb::Rigidbody2D>());
    EXPECT_FLOAT_EQ(joints[1]->distance(), 2);
    // Two strings but one entry: the enemy's list does not grow with the second tie.
    EXPECT_EQ(e.enemy->connectedbaloons.size(), 1u);
    (void)gm;
}

TEST_F(BalloonTest, LiftsWhatItIsTiedTo) {
    startLevel("Level2", row(3, 0, 1));
    rb::GameObject& crate = box("WoodCrate", {2, 0}, {1, 1}, rb::BodyType::Dynamic);
    crate.getComponent<rb::Rigidbody2D>()->setMass(5);
    // Its top is at -0.75 + 0.25 = -0.5, exactly under the crate's bottom, so the crate does not
    // fall before the balloon reaches it.
    box("Platform", {2, -0.75f}, {4, 0.5f});
    shot({0, 0}, {10, 0});
    runFor(0.2f);
    // Measured once the balloon has had time to tie, so the rise of more than 1 unit is the
    // balloon's work.
    const float start = crate.transform().position().y;
    runFor(1);
    EXPECT_GT(crate.transform().position().y, start + 1);
}

TEST_F(BalloonTest, LiftableWoodWeighsThirty) {
    startLevel("Level2", row(3, 0, 1));
    rb::GameObject& plank = box("Plank", {2, 0}, {1, 1}, rb::BodyType::Dynamic);
    plank.setTag("Wood");
    // Nothing supports the plank, so with gravity it would drop out of the line of flight.
    plank.getComponent<rb::Rigidbody2D>()->setGravityScale(0);
    Baloon2& b = shot({0, 0}, {10, 0});
    runFor(0.3f);
    EXPECT_TRUE(b.Collided);
    EXPECT_FLOAT_EQ(plank.getComponent<rb::Rigidbody2D>()->mass(), 30);
}

TEST_F(BalloonTest, TheBalloonTutorialLearnsOfTheFirstTie) {
    // Only a stored 0 moves on to 1. A tutorial already at 1 or 2 keeps its value, so a later tie
    // cannot set it back.
    for (const auto& [before, after] : {std::pair{0, 1}, {1, 1}, {2, 2}}) {
        SCOPED_TRACE(before);
        prefs.setInt("Level7Tutor3", before);
        startLevel("Level7", row(3, 0, 1));
        box("WoodCrate", {2, 0}, {1, 1});
        shot({0, 0}, {10, 0});
        runFor(0.3f);
        EXPECT_EQ(prefs.getInt("Level7Tutor3", -1), after);
        load("Level1");
    }
}

TEST_F(BalloonTest, ASpikePopsEvenATiedBalloon) {
    startLevel("Level2", row(3, 0, 1));
    rb::GameObject& crate = box("WoodCrate", {2, 0}, {1, 1});
    Baloon2& b = shot({0, 0}, {10, 0});
    rb::Ref<rb::GameObject> balloon(b.gameObject());
    runFor(0.3f);
    ASSERT_TRUE(b.Collided);
    // Placed only after the tie, so that the balloon meets it while rising on its string and not
    // in flight.
    box("Spike", crate.transform().position().xy() + rb::Vec2{0, 3.2f}, {6, 1});
    runFor(1);
    EXPECT_FALSE(balloon.get());
}

TEST_F(BalloonTest, GrowsToFullSizeAndDrawsItsString) {
    startLevel("Level2", row(3, 0, 1));
    box("WoodCrate", {2, 0}, {1, 1});
    Baloon2& b = shot({0, 0}, {10, 0});
    runFor(0.3f);
    ASSERT_TRUE(b.Collided);
    runFor(1);
    const float early = b.transform().localScale().x;
    EXPECT_GT(early, 0.15f);
    EXPECT_LT(early, 1);
    // More than 20 s after the shot the scale is exactly 1: the growth stops there and does not
    // run past it.
    runFor(19);
    EXPECT_FLOAT_EQ(b.transform().localScale().x, 1);
    // Point 0 follows the balloon and point 1 the anchor on the crate, so the drawn string moves
    // with both ends.
    const auto& line = b.thisLinerenderer->positions;
    ASSERT_EQ(line.size(), 2u);
    EXPECT_NEAR(line[0].x, b.transform().position().x, 1e-4);
    EXPECT_NEAR(line[1].y, b.incomingObjpt->position().y, 1e-4);
}

TEST_F(BalloonTest, OlderBalloonHangsOnByItsHingeAtTheContactPoint) {
    startLevel("Level2", row(3, 0, 0));
    rb::GameObject& crate = box("Crate", {2, 0}, {1, 1});
    rb::GameObject& o = object("Balloon");
    o.addComponent<rb::SpriteRenderer>();
    auto& body = o.addComponent<rb::Rigidbody2D>();
    body.setGravityScale(0);
    body.setVelocity({10, 0});
    auto& ball = o.addComponent<rb::CircleCollider2D>();
    ball.setRadius(1);
    auto& inflated = o.addComponent<rb::PolygonCollider2D>();
    inflated.setPoints({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    auto& hinge = o.addComponent<rb::HingeJoint2D>();
    Baloon& b = add<Baloon>(o, [&](Baloon& b) {
        b.thisCircleCollider = &ball;
        b.thisCollider = &inflated;
        b.ChildObj = anchorPrefab;
    });
    // The script needs a frame to set up its flying state: another name, the hinge off and a scale
    // of 0.2.
    frame();
    EXPECT_EQ(o.name(), "Bomb");
    EXPECT_FALSE(hinge.enabled());
    EXPECT_FLOAT_EQ(o.transform().localScale().x, 0.2f);
    // Stops at the frame of the tie, before the balloon can drift and pull the contact point away;
    // the limit of 30 frames ends the loop if it never ties.
    for (int i = 0; i < 30 && !b.Collided; ++i) frame();
    ASSERT_TRUE(b.Collided);
    EXPECT_EQ(o.name(), "Baloon");
    EXPECT_TRUE(hinge.enabled());
    EXPECT_FALSE(ball.enabled());
    EXPECT_FLOAT_EQ(body.gravityScale(), -0.8f);
    ASSERT_TRUE(b.holder.get());
    EXPECT_EQ(b.holder->gameObject().parent(), &crate);
    // Both ends of the hinge name the same world point: where they touched.
    const rb::Vec3 own = o.transform().transformPoint({hinge.anchor().x, hinge.anchor().y, 0});
    const rb::Vec3 other =
        crate.transform().transformPoint({hinge.connectedAnchor().x, hinge.connectedAnchor().y, 0});
    EXPECT_NEAR((own - other).xy().length(), 0, 0.05f);
    // The crate is centred on x = 2 and 1 unit wide, so its near face, where the ball touches, is
    // at 1.5.
    EXPECT_NEAR(other.x, 1.5f, 0.05f);
}

TEST_F(BalloonTest, MovingBalloonIsPushedAtStartAndOnTheAKey) {
    startLevel("Level2", row(3, 0, 0));
    rb::GameObject& o = object("MovingBaloon");
    auto& body = o.addComponent<rb::Rigidbody2D>();
    body.setGravityScale(0);
    // With a mass of 1 the speed gained equals the impulse: 50 x 0.02 = 1 unit a second.
    body.setMass(1);
    o.addComponent<rb::CircleCollider2D>().setRadius(0.5f);
    add<MovingBaloon>(o, [](MovingBaloon& m) { m.moveDirection = {1, 0}; });
    runFor(0.1f);
    // A force of (50, 0) for one step of 0.02 s.
    EXPECT_NEAR(body.velocity().x, 1, 1e-4);
    rb::InputEvent key;
    key.kind = rb::InputEvent::Kind::Key;
    key.key = "A";
    // One key event gives one more push of the same size, taking the speed from 1 to 2; without
    // gravity or contacts nothing else changes it.
    input->queue(key);
    runFor(0.1f);
    EXPECT_NEAR(body.velocity().x, 2, 1e-4);
}

}  // namespace
}  // namespace game_test
