// Contact callbacks: who receives them, what they carry, what may happen
// inside them; the layer table; queries.
#include "physics_fixture.h"
#include "platform/core/layers.h"

namespace rb::testing {
namespace {

TEST_F(PhysicsTest, AContactReachesBothSidesWithWhatTheyTouched) {
    GameObject& floor = wall("Floor", {0, 0}, {10, 1});
    GameObject& o = ball("Ball", {0, 2});
    ContactProbe& onFloor = probeOn(floor);
    ContactProbe& onBall = probeOn(o);
    steps(40);
    // Exactly one, although the ball goes on touching the floor for many steps: the callback marks
    // the start of a contact. Stopping here on failure also protects the index below.
    ASSERT_EQ(onBall.collisions.size(), 1u);
    ASSERT_EQ(onFloor.collisions.size(), 1u);
    const Collision2D& c = onBall.collisions[0];
    // From the receiver's view, collider and rigidbody are the other side, while the names
    // starting with "other" are its own. The floor's record below has them swapped.
    EXPECT_EQ(c.collider, floor.getComponent<BoxCollider2D>());
    EXPECT_EQ(c.otherCollider, o.getComponent<CircleCollider2D>());
    EXPECT_EQ(c.rigidbody, nullptr);  // the floor is static
    EXPECT_EQ(c.otherRigidbody, &body(o));
    EXPECT_EQ(c.gameObject(), &floor);
    EXPECT_EQ(c.transform(), &floor.transform());
    ASSERT_FALSE(c.contacts.empty());
    EXPECT_NEAR(c.contacts[0].y, 0.5f, 0.05f);
    // This is the other side's velocity minus the receiver's own. After a fall of about 1 unit the
    // ball moves at roughly -4.4, so it sees 0 - (-4.4), and the floor sees the opposite sign.
    EXPECT_GT(c.relativeVelocity.y, 1);  // the floor comes up at the falling ball
    const Collision2D& f = onFloor.collisions[0];
    EXPECT_EQ(f.collider, o.getComponent<CircleCollider2D>());
    EXPECT_EQ(f.rigidbody, &body(o));
    EXPECT_LT(f.relativeVelocity.y, -1);
}

TEST_F(PhysicsTest, ADisabledBehaviourStillHearsItsContacts) {
    wall("Floor", {0, 0}, {10, 1});
    GameObject& o = ball("Ball", {0, 2});
    ContactProbe& p = probeOn(o);
    p.setEnabled(false);
    steps(40);
    EXPECT_EQ(p.collisions.size(), 1u);
}

// A collider on a child object: its object and the body's object both hear.
TEST_F(PhysicsTest, ContactsOfAChildColliderReachTheBodysObjectToo) {
    wall("Floor", {0, 0}, {10, 1});
    GameObject& root = at("Root", {0, 3});
    root.addComponent<Rigidbody2D>();
    GameObject& limb = at("Limb", {0, 2}, &root.transform());
    limb.addComponent<CircleCollider2D>();
    ContactProbe& onRoot = probeOn(root);
    ContactProbe& onLimb = probeOn(limb);
    steps(60);
    ASSERT_EQ(onLimb.collisions.size(), 1u);
    ASSERT_EQ(onRoot.collisions.size(), 1u);
    // The root has no collider of its own. Its record names the limb's, so a handler on the body's
    // object can tell which part was hit.
    EXPECT_EQ(onRoot.collisions[0].otherCollider, limb.getComponent<CircleCollider2D>());
    EXPECT_EQ(onRoot.collisions[0].otherRigidbody, &body(root));
}

TEST_F(PhysicsTest, ATriggerEntryReachesBothObjects) {
    GameObject& area = wall("Area", {0, 0}, {4, 1}, true);
    GameObject& root = at("Arrow", {0, 3});
    root.addComponent<Rigidbody2D>();
    GameObject& tip = at("Tip", {0, 3}, &root.transform());
    tip.addComponent<CircleCollider2D>().setRadius(0.2f);
    ContactProbe& onArea = probeOn(area);
    ContactProbe& onRoot = probeOn(root);
    ContactProbe& onTip = probeOn(tip);
    // A disabled behaviour on the trigger must hear the entry all the same.
    onArea.setEnabled(false);
    steps(60);
    ASSERT_EQ(onArea.entered.size(), 1u);
    EXPECT_EQ(onArea.entered[0], tip.getComponent<CircleCollider2D>());
    ASSERT_EQ(onTip.entered.size(), 1u);
    EXPECT_EQ(onTip.entered[0], area.getComponent<BoxCollider2D>());
    // Once, not twice: the root hears through its body and not as a second touching object.
    EXPECT_EQ(onRoot.entered.size(), 1u);
    EXPECT_TRUE(onTip.collisions.empty());  // a trigger area does not push
    // Having passed through the area, whose lower edge is at -0.5, the arrow has kept falling.
    EXPECT_LT(root.transform().position().y, -1);
}

TEST_F(PhysicsTest, SpawningAndDestroyingInsideContactCallbacksIsSafe) {
    std::string error;
    GameObject* tpl =
        runtime->content().addTemplate("Spark", Json::parse(R"({"name": "Spark", "components": [
            {"type": "Rigidbody2D", "mass": 0.5},
            {"type": "CircleCollider2D", "radius": 0.2},
            {"type": "ContactProbe"}]})"),
                                       error);
    ASSERT_TRUE(tpl) << error;
    GameObject& floor = wall("Floor", {0, 0}, {20, 1});
    GameObject& a = ball("A", {-2, 2});
    GameObject& b = ball("B", {2, 2});  // both land in the same step
    int spawned = 0;
    ContactProbe& onFloor = probeOn(floor);
    Ref<GameObject> spark;
    // Runs while contacts are being handed out and does what could upset that: it creates a body,
    // destroys the one that hit, changes colliders on the object just destroyed and alters the
    // floor's own collider.
    onFloor.onHit = [&](const Collision2D& c) {
        GameObject& hit = *c.gameObject();
        spark = &runtime->instantiate(*tpl, {hit.transform().position().x, 4, 0}, {});
        ++spawned;
        runtime->destroy(hit);
        hit.addComponent<BoxCollider2D>();  // still answers until the end of the frame
        hit.getComponent<CircleCollider2D>()->setEnabled(false);
        floor.getComponent<BoxCollider2D>()->setFriction(0.9f);
    };
    ContactProbe& onA = probeOn(a);
    // Ball A is destroyed by its own handler as well as by the floor's, whichever comes first. The
    // count of 2 below shows that the floor still hears of both landings.
    onA.onHit = [&](const Collision2D&) { runtime->destroy(a); };
    steps(40);
    EXPECT_EQ(spawned, 2);
    EXPECT_EQ(runtime->activeScene().findRoot("A"), nullptr);
    EXPECT_EQ(runtime->activeScene().findRoot("B"), nullptr);
    // The sparks start at height 4 when the balls land, so they are still in the air after these
    // 40 steps.
    ASSERT_TRUE(spark);
    steps(40);  // the spawned ones fall and land in turn
    // A landing spark calls the same handler and spawns another, hence a lower bound and not an
    // exact count.
    EXPECT_GE(spawned, 3);
    (void)b;
}

TEST_F(PhysicsTest, LayersThatDoNotTouchDoNotCollide) {
    const int shots = Layers::shared().define("PhysicsTestShots");
    const int archer = Layers::shared().define("PhysicsTestArcher");
    ASSERT_GE(shots, 0);
    ASSERT_GE(archer, 0);
    EXPECT_TRUE(physics->setLayersTouch("PhysicsTestShots", "PhysicsTestArcher", false));
    EXPECT_FALSE(physics->setLayersTouch("PhysicsTestShots", "NoSuchLayer", false));
    // Asked in the opposite order to the one it was set in, because the table holds for a pair
    // whichever layer comes first.
    EXPECT_FALSE(physics->layersTouch(archer, shots));

    GameObject& floor = wall("Archer", {0, 0}, {20, 1});
    floor.setLayer(archer);
    GameObject& area = wall("Marker", {5, 0}, {2, 4}, true);
    area.setLayer(archer);
    ContactProbe& onArea = probeOn(area);
    GameObject& shot = ball("Shot", {0, 2});
    shot.setLayer(shots);
    GameObject& other = ball("Other", {5, 3});
    steps(60);
    EXPECT_LT(shot.transform().position().y, -2);           // fell through the floor
    EXPECT_NEAR(other.transform().position().y, 1, 0.05f);  // landed on it
    EXPECT_EQ(onArea.entered.size(), 1u);                   // only the default-layer ball

    // An object moved to another layer is filtered by its new one.
    GameObject& switched = ball("Switched", {-8, 2});
    steps(60);
    EXPECT_NEAR(switched.transform().position().y, 1, 0.05f);
    // The ball is lying on the floor by now, so the change must also end a contact that already
    // exists.
    switched.setLayer(shots);
    steps(30);
    EXPECT_LT(switched.transform().position().y, 0);

    // Allowed again: pairs that meet from now on touch.
    physics->setLayersTouch(shots, archer, true);
    GameObject& late = ball("Late", {-5, 2});
    late.setLayer(shots);
    steps(60);
    EXPECT_NEAR(late.transform().position().y, 1, 0.05f);
}

TEST_F(PhysicsTest, ABodyCreatedInsideAnotherIsReportedOnce) {
    GameObject& area = wall("Area", {0, 0}, {2, 2}, true);
    ContactProbe& onArea = probeOn(area);
    GameObject& o = ball("Ball", {0, 0}, 0.2f);
    // Without gravity the ball stays inside the area for all 20 steps. It has to be reported
    // although it crossed no edge, and not again in later steps.
    body(o).setGravityScale(0);
    steps(20);
    EXPECT_EQ(onArea.entered.size(), 1u);
}

TEST_F(PhysicsTest, QueriesFindTheNearestColliderAndSeeMovesByCode) {
    GameObject& back = wall("Back", {0, 0}, {2, 2});
    back.transform().setPosition({0, 0, 1});
    GameObject& front = wall("Front", {0.5f, 0}, {2, 2}, true);
    front.transform().setPosition({0.5f, 0, -1});
    // Both boxes cover x = 0.2, and the one with the smaller z counts as nearer. The second query,
    // at -0.9, lies left of the front box's edge at -0.5, so only the back one is there.
    EXPECT_EQ(physics->overlapPoint({0.2f, 0}), front.getComponent<BoxCollider2D>());
    EXPECT_EQ(physics->overlapPoint({-0.9f, 0}), back.getComponent<BoxCollider2D>());
    EXPECT_EQ(physics->overlapPoint({5, 5}), nullptr);
    std::vector<Collider2D*> all;
    physics->overlapPointAll({0.2f, 0}, all);
    EXPECT_EQ(all.size(), 2u);

    // The direction has length 2, yet the distance is measured in world units: from -10 to the
    // back box's edge at -1 is 9. A ray takes the first edge it meets, whatever the z.
    const RaycastHit2D hit = physics->raycast({-10, 0}, {2, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, back.getComponent<BoxCollider2D>());
    EXPECT_NEAR(hit.distance, 9, 1e-3f);
    EXPECT_NEAR(hit.point.x, -1, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
    // A ray of length 5 ends at -5, short of the box, and one without a direction hits nothing.
    EXPECT_FALSE(physics->raycast({-10, 0}, {1, 0}, 5));
    EXPECT_FALSE(physics->raycast({-10, 0}, {0, 0}));
    const int ignored = Layers::shared().define("PhysicsTestIgnored");
    back.setLayer(ignored);
    // The mask has one bit for each layer, and clearing the back box's bit lets the ray pass it.
    // It then stops at the front box, although that is a trigger.
    const RaycastHit2D masked =
        physics->raycast({-10, 0}, {1, 0}, 100, PhysicsWorld::kAllLayers & ~(1u << ignored));
    ASSERT_TRUE(masked);
    EXPECT_EQ(masked.collider, front.getComponent<BoxCollider2D>());

    back.transform().setPosition({20, 0, 1});  // moved by code, no step yet
    // No frame has run since the move, so the query itself must take the new position into
    // account.
    EXPECT_EQ(physics->overlapPoint({20, 0}), back.getComponent<BoxCollider2D>());
}

// A concave outline is split into convex pieces and collides like its outline.
TEST_F(PhysicsTest, ABallFallsIntoTheNotchOfAConcavePolygon) {
    GameObject& cup = at("Cup", {0, 0});
    cup.addComponent<PolygonCollider2D>().setPoints(
        {{-2, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {-1, 1}, {-1, 2}, {-2, 2}});
    GameObject& o = ball("Ball", {0, 4}, 0.4f);
    steps(100);
    // The notch is 2 wide with its bottom at 1, so a ball of radius 0.4 rests at 1.4. If the
    // outline were filled up to its rim at 2, the ball would stop at 2.4.
    EXPECT_NEAR(o.transform().position().y, 1.4f, 0.05f);
    EXPECT_NEAR(o.transform().position().x, 0, 0.05f);
}

TEST_F(PhysicsTest, AShapeWithNoAreaIsLoggedAndLeftOut) {
    GameObject& flat = at("Flat", {0, 0});
    auto& box = flat.addComponent<BoxCollider2D>();
    box.setSize({2, 0});
    frame(kFixedStep);
    EXPECT_FALSE(box.inSimulation());
    EXPECT_TRUE(runtime->log().contains("BoxCollider2D on 'Flat' has no usable shape"));
    box.setSize({2, 1});
    // The collider comes back as soon as its size is usable, with no frame in between.
    EXPECT_TRUE(box.inSimulation());
}

}  // namespace
}  // namespace rb::testing
