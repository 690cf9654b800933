// The preview is honest: on the real Level1, the dots of a full-strength drag
// lie on the path that the released arrow then flies, through the real
// pointer, the real archer and arrow templates and the real physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "platform/core/clocks.h"
#include "platform/core/math.h"
#include "platform/input/input.h"
#include "platform/input/input_event.h"
#include "platform/physics/rigidbody2d.h"
#include "projectiles/ArrowScript.h"
#include "shooting/PlayerController.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kPixelsPerUnit = 40;  // 27 world units over 1080 reference pixels
constexpr float kTolerance = 0.1f;

class PreviewPathTest : public ::testing::Test {
protected:
    PreviewPathTest() : host_(options()) {}

    rb::GameHostOptions options() {
        rb::GameHostOptions o;
        o.wallClock = &wall_;
        o.deviceClock = &device_;
        return o;
    }

    rb::Runtime& rt() { return host_.runtime(); }

    void frame() {
        wall_.advanceMs(kFrame * 1000.0);
        device_.advanceSeconds(kFrame);
        rt().runFrame(kFrame);
    }

    void pointer(rb::InputEvent::Kind kind, rb::Vec2 window) {
        rb::InputEvent e;
        e.kind = kind;
        e.pos = window;
        host_.input().queue(e);
        frame();
    }

    PlayerController& loadLevel1() {
        std::string error;
        EXPECT_TRUE(rt().loadSceneNow("Level1", &error)) << error;
        for (int i = 0; i < 10; ++i) frame();
        PlayerController* pc = rt().findObjectOfType<PlayerController>();
        EXPECT_TRUE(pc);
        return *pc;
    }

    ArrowScript* flyingArrow() {
        std::vector<ArrowScript*> arrows;
        rt().findObjectsOfType(arrows);
        return arrows.size() == 1 ? arrows.front() : nullptr;
    }

    rb::ManualWallClock wall_;
    rb::ManualDeviceClock device_;
    rb::GameHost host_;
};

float distanceToSegment(rb::Vec2 p, rb::Vec2 a, rb::Vec2 b) {
    const rb::Vec2 ab = b - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    const float t =
        len2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
    const rb::Vec2 q = a + ab * t;
    return std::hypot(p.x - q.x, p.y - q.y);
}

float distanceToPath(rb::Vec2 p, const std::vector<rb::Vec2>& path) {
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i + 1 < path.size(); ++i)
        best = std::min(best, distanceToSegment(p, path[i], path[i + 1]));
    return best;
}

TEST_F(PreviewPathTest, DotsLieOnTheFlightOfTheReleasedArrow) {
    for (const float angle : {-2.0f, 20.0f, 45.0f}) {
        SCOPED_TRACE("angle " + std::to_string(angle));
        PlayerController& pc = loadLevel1();

        // Full strength: 7 units of drag, away from the shot, from a free spot.
        const rb::Vec2 press{960, 540};
        const float pixels = 7 * kPixelsPerUnit;
        const float rad = angle * rb::kDegToRad;
        const rb::Vec2 end{press.x - std::cos(rad) * pixels, press.y + std::sin(rad) * pixels};
        pointer(rb::InputEvent::Kind::PointerDown, press);
        pointer(rb::InputEvent::Kind::PointerMove, end);
        pointer(rb::InputEvent::Kind::PointerMove, end);
        ASSERT_FLOAT_EQ(pc.length, 1);
        ASSERT_EQ(pc.dotsList.size(), 14u);
        std::vector<rb::Vec2> dots;
        for (const auto& dot : pc.dotsList) {
            ASSERT_TRUE(dot.get());
            dots.push_back(dot->position().xy());
        }

        // The path starts at the arrow point, where the copy is spawned.
        std::vector<rb::Vec2> path{pc.transformForArrow->position().xy()};
        pointer(rb::InputEvent::Kind::PointerUp, end);
        ArrowScript* arrow = flyingArrow();
        ASSERT_TRUE(arrow);
        // The arrow hides its trail, its first child, on its first contact:
        // from then on it no longer flies free.
        const rb::Ref<rb::GameObject> trail(arrow->gameObject().children().front().get());
        const rb::Ref<rb::GameObject> shot(&arrow->gameObject());
        float launchVx = 0;
        for (int i = 0; i < 60; ++i) {
            frame();
            if (!shot.get() || !trail.get() || !trail->activeSelf()) break;
            path.push_back(shot->transform().position().xy());
            if (const auto* body = shot->getComponent<rb::Rigidbody2D>(); body && i == 1)
                launchVx = body->velocity().x;
        }
        ASSERT_GE(path.size(), 3u);
        // And at the preview's speed: 60 units/s at full strength. Without drag
        // the horizontal speed keeps its launch value.
        EXPECT_NEAR(launchVx, 60 * std::cos(rad), 0.3f);

        // Dots beyond the last free position are past whatever the arrow hit.
        int compared = 0;
        float worst = 0;
        for (size_t i = 0; i < dots.size(); ++i) {
            if (dots[i].x > path.back().x) break;
            const float off = distanceToPath(dots[i], path);
            EXPECT_LT(off, kTolerance)
                << "dot " << i << " at (" << dots[i].x << ", " << dots[i].y << ")";
            worst = std::max(worst, off);
            ++compared;
        }
        EXPECT_EQ(compared, 14) << "the arrow stopped before the last dot";
        RecordProperty("worst_offset_" + std::to_string(static_cast<int>(angle)),
                       std::to_string(worst));
        std::printf("angle %g: %d dots, worst offset %.4f units, launch vx %.3f\n", angle, compared,
                    worst, launchVx);
    }
}

}  // namespace
