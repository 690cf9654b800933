// Transforms: world values through parents, re-parenting, sibling order.
#include "runtime_fixture.h"

namespace rb::testing {
namespace {

// The tolerance leaves room for float rounding in the sines and cosines of the rotations.
void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(RuntimeTest, WorldPoseComposesParents) {
    GameObject& p = object("P");
    GameObject& c = object("C", &p.transform());
    p.transform().setLocalPosition({1, 2, 0});
    p.transform().setLocalEulerAngles({0, 0, 90});
    p.transform().setLocalScale({2, 2, 1});
    c.transform().setLocalPosition({1, 0, 0});
    c.transform().setLocalEulerAngles({0, 0, 10});
    // The local point (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and
    // moved by (1, 2, 0), which gives (1, 4, 0). Any other order gives another point.
    expectNear(c.transform().position(), {1, 4, 0});
    expectNear(c.transform().eulerAngles(), {0, 0, 100});
    expectNear(c.transform().right(), {std::cos(100 * kDegToRad), std::sin(100 * kDegToRad), 0});
}

TEST_F(RuntimeTest, MirroredParentMirrorsPositionsButNotWorldAngles) {
    GameObject& p = object("P");
    GameObject& c = object("C", &p.transform());
    p.transform().setLocalScale({-1, 1, 1});
    c.transform().setLocalPosition({2, 0, 0});
    c.transform().setLocalEulerAngles({0, 0, 30});
    expectNear(c.transform().position(), {-2, 0, 0});
    // The negative scale flips the position from 2 to -2 but leaves the angle at 30, so a mirrored
    // parent doesn't turn its children the other way.
    expectNear(c.transform().eulerAngles(), {0, 0, 30});
}

TEST_F(RuntimeTest, YawOf180DrawsMirrored) {
    GameObject& head = object("Head");
    head.transform().setLocalEulerAngles({0, 180, 0});
    // Half a turn about the vertical axis sends x to -x and leaves y alone, which looks like a
    // mirror image in a flat view.
    expectNear(head.transform().transformPoint({1, 0, 0}), {-1, 0, 0});
    expectNear(head.transform().transformPoint({0, 1, 0}), {0, 1, 0});
}

// The physics bridge sets x, y and the angle in world space; the depth stays
// where it was, also under a tilted parent where it depends on the local y.
TEST_F(RuntimeTest, AWorldPoseSetUnderATiltedParentKeepsTheWorldDepth) {
    GameObject& p = object("P");
    GameObject& c = object("C", &p.transform());
    p.transform().setLocalPosition({1, 2, 5});
    p.transform().setLocalEulerAngles({30, 0, 40});
    p.transform().setLocalScale({2, 1, 1});
    c.transform().setLocalPosition({1, 3, 2});
    for (const bool cached : {true, false}) {
        SCOPED_TRACE(cached ? "world values cached" : "world values stale");
        // Reading the position also brings the cached world values up to date, which sets up the
        // first case.
        const float depth = c.transform().position().z;
        // Turning the child makes its cached values stale again without moving its origin, so the
        // depth read above still holds.
        if (!cached) c.transform().setLocalEulerAngles({0, 0, 5});
        c.transform().setPositionAndAngle({3, 4}, 20);
        expectNear(c.transform().position(), {3, 4, depth});
        EXPECT_NEAR(c.transform().eulerAngles().z, 20, 1e-4);
    }
}

TEST_F(RuntimeTest, ReparentKeepsWorldPoseOrLocalPose) {
    GameObject& a = object("A");
    GameObject& b = object("B");
    GameObject& c = object("C");
    a.transform().setLocalPosition({5, 0, 0});
    a.transform().setLocalEulerAngles({0, 0, 45});
    c.transform().setLocalPosition({1, 1, 0});
    // With true the world pose stays and the local values are worked out anew, although the new
    // parent is moved and turned by 45 degrees.
    c.transform().setParent(&a.transform(), true);
    expectNear(c.transform().position(), {1, 1, 0});
    expectNear(c.transform().eulerAngles(), {0, 0, 0});
    c.transform().setParent(&b.transform(), false);
    // With false the local values stay. B sits at the origin, unturned and unscaled, so world and
    // local position are the same.
    expectNear(c.transform().position(), c.transform().localPosition());
    EXPECT_EQ(c.transform().parent(), &b.transform());
    // A and B are left as roots, since C now hangs below B.
    EXPECT_EQ(runtime->activeScene().roots().size(), 2u);
}

TEST_F(RuntimeTest, SiblingOrderAndChildrenByIndex) {
    GameObject& p = object("P");
    object("A", &p.transform());
    object("B", &p.transform());
    GameObject& c = object("C", &p.transform());
    // Moves C to the front and shifts the others back: A, B, C becomes C, A, B.
    c.transform().setSiblingIndex(0);
    EXPECT_EQ(p.transform().child(0)->gameObject().name(), "C");
    EXPECT_EQ(p.transform().child(2)->gameObject().name(), "B");
    // An index past the last child gives null.
    EXPECT_EQ(p.transform().child(3), nullptr);
    EXPECT_EQ(p.transform().find("B"), p.transform().child(2));
}

TEST_F(RuntimeTest, DeactivatingAParentDisablesChildrenAndReparentingUnderInactiveToo) {
    GameObject& p = object("P");
    GameObject& c = object("C");
    probe(c, "c");
    take();
    p.setActive(false);
    // P is already inactive, so the move alone must disable C, and only once. C's own active flag
    // stays set, which is why activating P enables it again.
    c.transform().setParent(&p.transform());
    EXPECT_FALSE(c.activeInHierarchy());
    EXPECT_EQ(take(), (std::vector<std::string>{"c:disabled"}));
    p.setActive(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"c:enabled"}));
}

}  // namespace
}  // namespace rb::testing
