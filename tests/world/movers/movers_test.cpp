// Movers: the oscillators at the sample times of their rules, the waypoint
// follower's cycle and step, the scrolling texture and the drawn rope.
#include <cmath>
#include <memory>
#include <vector>

#include "game/game_fixture.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "world/movers/Movement.h"
#include "world/movers/RopeScript.h"
#include "world/movers/TextureMover.h"
#include "world/movers/TrignometricMovement.h"
#include "world/movers/TrignometricRotation.h"
#include "world/movers/WayMovement.h"
#include "world/movers/WayPoints.h"
#include "world/movers/tanmove.h"

namespace game_test {
namespace {

constexpr float kPi = rb::kPi;

class MoversTest : public GameTest {
protected:
    MoversTest() { load("Level2"); }

    // Runs frames until a frame's updates see the scene's clock at `tau` (the
    // clock moves on after the updates).
    void runUntil(float tau) {
        const float now = runtime->time().timeSinceSceneLoad();
        if (tau - now > 1.0f / 60) runFor(tau - now - 1.0f / 60);
        frame(tau - runtime->time().timeSinceSceneLoad());
        frame();
    }
    // An object under a parent placed away from the origin.
    rb::GameObject& placed(const char* name, rb::Vec3 at) {
        rb::GameObject& parent = object("Parent");
        parent.transform().setPosition({10, 20, 0});
        rb::GameObject& o = object(name, &parent.transform());
        o.transform().setLocalPosition(at);
        return o;
    }
    static void expectAt(const rb::GameObject& o, rb::Vec3 want, float tolerance = 1e-4f) {
        const rb::Vec3 p = o.transform().localPosition();
        EXPECT_NEAR(p.x, want.x, tolerance);
        EXPECT_NEAR(p.y, want.y, tolerance);
        EXPECT_NEAR(p.z, want.z, tolerance);
    }
};

TEST_F(MoversTest, MovementSwingsAboutItsParentsOrigin) {
    rb::GameObject& o = placed("Saw", {3, 4, 0});
    add<Movement>(o, [](Movement& m) {
        m.xtrans = Movement::XTransform::Sin;
        m.XMove = 2;
        m.XFreq = kPi / 2;
        m.ytrans = Movement::Ytransform::simple;
        m.ztrans = Movement::Ztransform::simple;
    });
    runUntil(1);
    expectAt(o, {2, 0, 0});
    runUntil(2);
    expectAt(o, {0, 0, 0});
    // Switched to simple, the axis holds what the sine gave it last.
    runUntil(2.5f);
    o.getComponent<Movement>()->xtrans = Movement::XTransform::simple;
    const float held = o.transform().localPosition().x;
    runUntil(3);
    EXPECT_NEAR(held, -std::sqrt(2.0f), 1e-3f);
    EXPECT_EQ(o.transform().localPosition().x, held);
}

TEST_F(MoversTest, MovementModesByAxis) {
    struct Case {
        int mode;  // Sin, Cos, Tan, simple
        float want;
    };
    // Amplitude 3, frequency pi / 4, at tau = 1.
    const float s = 3 * std::sin(kPi / 4);
    for (const Case c : {Case{0, s}, Case{1, s}, Case{2, 3}, Case{3, 0}}) {
        SCOPED_TRACE(c.mode);
        load("Level2");
        rb::GameObject& o = placed("Platform", {5, 5, 5});
        add<Movement>(o, [&](Movement& m) {
            m.xtrans = static_cast<Movement::XTransform>(c.mode);
            m.ytrans = static_cast<Movement::Ytransform>(c.mode);
            m.ztrans = static_cast<Movement::Ztransform>(c.mode);
            m.XMove = m.YMove = m.ZMove = 3;
            m.XFreq = m.YFreq = m.ZFreq = kPi / 4;
        });
        runUntil(1);
        // simple holds every axis at the parent's origin.
        expectAt(o, {c.want, c.want, c.want});
    }
}

TEST_F(MoversTest, CircularMovementRunsRoundItsStart) {
    rb::GameObject& o = placed("Platform", {3, 4, 1});
    add<TrignometricMovement>(o, [](TrignometricMovement& m) {
        m.circular = true;
        m.Distance = {1, 1, 0};
        m.MovementFrequency = {1, 1, 0};
    });
    frame();  // its first update sees the clock at 0
    expectAt(o, {3, 5, 1});
    runUntil(kPi / 2);
    expectAt(o, {4, 4, 1});
    // Without circular, y follows a sine too: a line, not a circle.
    o.getComponent<TrignometricMovement>()->circular = false;
    runUntil(kPi);
    expectAt(o, {3, 4, 1}, 1e-3f);
}

TEST_F(MoversTest, RotationSwingsByItsLimitEitherSideOfTheStart) {
    rb::GameObject& o = placed("Swing", {0, 0, 0});
    o.transform().setLocalEulerAngles({0, 0, 10});
    add<TrignometricRotation>(o, [](TrignometricRotation& r) {
        r.AngleLimit = {0, 0, 30};
        r.RotationFrequency = {0, 0, 2};
    });
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 240; ++i) {
        frame();
        const float z = o.transform().localEulerAngles().z;
        low = std::fmin(low, z);
        high = std::fmax(high, z);
    }
    EXPECT_NEAR(low, -20, 0.05f);
    EXPECT_NEAR(high, 40, 0.05f);
    runUntil(kPi / 4);  // sin(pi / 2)
    EXPECT_NEAR(o.transform().localEulerAngles().z, 40, 1e-3f);
}

TEST_F(MoversTest, TanmoveRunsOffAndComesBackFromTheOtherSide) {
    rb::GameObject& o = placed("Runner", {2, 1, 0});
    add<tanmove>(o, [](tanmove& m) {
        m.Distance = {1, 0, 0};
        m.MovementFrequency = {1, 0, 0};
    });
    runUntil(kPi / 4);
    expectAt(o, {3, 1, 0});
    runUntil(kPi / 2 - 0.01f);
    EXPECT_GT(o.transform().localPosition().x, 50);
    runUntil(kPi / 2 + 0.01f);
    EXPECT_LT(o.transform().localPosition().x, -50);
}

class WayTest : public MoversTest {
protected:
    // A path of three waypoints; the follower starts left of the first.
    WayMovement& follower(float degrees = 0) {
        rb::GameObject& path = object("Path");
        for (const rb::Vec3 p : {rb::Vec3{0, 0, 0}, rb::Vec3{3, 0, 0}, rb::Vec3{3, 3, 0}})
            object("Point", &path.transform()).transform().setPosition(p);
        path.addComponent<WayPoints>();
        rb::GameObject& o = object("Follower");
        o.transform().setPosition({-3, 0, 0});
        o.transform().setEulerAngles({0, 0, degrees});
        return o.addComponent<WayMovement>();
    }
};

TEST_F(WayTest, FollowerVisitsTheWaypointsInACycle) {
    WayMovement& w = follower();
    std::vector<int> visited{w.waypointindex};
    for (int i = 0; i < 600 && visited.size() < 5; ++i) {
        frame();
        if (w.waypointindex != visited.back()) {
            visited.push_back(w.waypointindex);
            // It turns once it is within 0.3 of the waypoint it left.
            const rb::Transform& left = *WayPoints::points[(w.waypointindex + 2) % 3].get();
            EXPECT_LE((left.position() - w.transform().position()).length(), 0.3f + 1e-4f);
        }
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_EQ(w.target.get(), WayPoints::points[1].get());
}

TEST_F(WayTest, FollowerMovesSpeedTimesFrameTimeAlongItsOwnAxes) {
    WayMovement& w = follower();
    frame();  // first frame: picks waypoint 0
    const rb::Vec3 before = w.transform().position();
    frame();
    EXPECT_NEAR(w.transform().position().x - before.x, 1.0f / 12, 1e-5f);
    // Turned round, its own axes point away from the waypoint: it backs off.
    load("Level2");
    WayMovement& turned = follower(180);
    frame();
    frame();
    EXPECT_NEAR(turned.transform().position().x, -3 - 2.0f / 12, 1e-4f);
}

TEST_F(WayTest, TheLastPathCreatedIsEveryonesAndNoPathMeansNoMove) {
    WayMovement& w = follower();
    rb::GameObject& other = object("OtherPath");
    object("Far", &other.transform()).transform().setPosition({-3, -30, 0});
    other.addComponent<WayPoints>();
    frame();
    frame();
    EXPECT_LT(w.transform().position().y, -0.08f);  // heading down to the other path
    // A new scene's empty path leaves its follower where it is.
    load("Level2");
    object("Empty").addComponent<WayPoints>();
    rb::GameObject& still = object("Still");
    still.transform().setPosition({1, 1, 0});
    still.addComponent<WayMovement>();
    frames(5);
    expectAt(still, {1, 1, 0});
}

TEST_F(MoversTest, TextureMoverScrollsOneWidthPerPeriod) {
    rb::GameObject& water = object("Water");
    auto& look = water.addComponent<rb::SpriteRenderer>();
    add<TextureMover>(water, [&](TextureMover& m) {
        m.thimat = &look;
        m.Speed = {4, 0};
    });
    frame();
    const float start = look.textureOffset.x;
    runFor(2);
    EXPECT_NEAR(look.textureOffset.x - start, 0.5f, 1e-3f);
    EXPECT_EQ(look.textureOffset.y, 0);
}

TEST_F(MoversTest, TextureMoverWithoutAPeriodIsAContentError) {
    std::string error;
    const rb::Json water = {
        {"name", "Water"},
        {"components",
         {{{"type", "SpriteRenderer"}}, {{"type", "TextureMover"}, {"Speed", {0, 1}}}}}};
    EXPECT_FALSE(runtime->content().addTemplate("Water", water, error));
    EXPECT_NE(error.find("Speed"), std::string::npos) << error;
}

TEST_F(MoversTest, RopeLineJoinsItsEndsAfterTheyMoved) {
    rb::GameObject& rope = object("Rope");
    rb::GameObject& a = object("rope_0", &rope.transform());
    rb::GameObject& b = object("rope_1", &rope.transform());
    a.addComponent<rb::LineRenderer>();
    add<RopeScript>(a, [&](RopeScript& r) { r.pos = &b.transform(); });
    a.transform().setLocalPosition({1, 2, 0});
    b.transform().setLocalPosition({1, -3, 0});
    frame();
    const auto& line = a.getComponent<rb::LineRenderer>()->positions;
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(line[0], (rb::Vec3{1, 2, 0}));
    EXPECT_EQ(line[1], (rb::Vec3{1, -3, 0}));
}

// A rope whose other end was cut away keeps its last line, whether that end
// is gone from memory or still held there by someone.
TEST_F(MoversTest, RopeLineStaysPutOnceItsOtherEndIsDestroyed) {
    for (const bool held : {false, true}) {
        rb::GameObject& rope = object("Rope");
        rb::GameObject& a = object("rope_0", &rope.transform());
        rb::GameObject& b = object("rope_1", &rope.transform());
        a.addComponent<rb::LineRenderer>();
        add<RopeScript>(a, [&](RopeScript& r) { r.pos = &b.transform(); });
        b.transform().setLocalPosition({1, -3, 0});
        frame();
        const std::shared_ptr<rb::Object> keep = held ? b.shared_from_this() : nullptr;
        runtime->destroy(b);
        frame();
        a.transform().setLocalPosition({4, 4, 0});
        frame();
        const auto& line = a.getComponent<rb::LineRenderer>()->positions;
        ASSERT_EQ(line.size(), 2u) << held;
        EXPECT_EQ(line[0], (rb::Vec3{0, 0, 0})) << held;
        EXPECT_EQ(line[1], (rb::Vec3{1, -3, 0})) << held;
        runtime->destroy(rope);
        frame();
    }
}

}  // namespace
}  // namespace game_test
