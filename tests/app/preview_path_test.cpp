// The preview is honest: on the real Level1, the dots of a drag lie on the
// path that the released shot then flies, at every strength, through the real
// pointer, the real archer and shot templates and the real physics.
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
#include "platform/render/camera.h"
#include "projectiles/ArrowScript.h"
#include "projectiles/KNIFE.h"
#include "projectiles/balloons/Baloon2.h"
#include "projectiles/explosives/BombScript.h"
#include "shooting/PlayerController.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kTolerance = 0.1f;

enum class Kind { Arrow, Ultra, Bomb, Balloon };

const char* nameOf(Kind kind) {
    constexpr const char* names[] = {"arrow", "ultra", "bomb", "balloon"};
    return names[static_cast<int>(kind)];
}

// The launch speed the rules give: the controller's force 1200 x strength x k
// for one 0.02 s step over the mass; k is 0.1 for arrows, 2 for the others.
// An arrow adds its own impulse of 100 along its x axis; its mass is
// 102.4 / 60. The ultra knife and the bomb weigh 0.8, the balloon 2.
float ruleSpeed(Kind kind, float strength) {
    if (kind == Kind::Arrow) return (100 + 1200 * strength * 0.1f * 0.02f) / (102.4f / 60);
    const float mass = kind == Kind::Balloon ? 2.0f : 0.8f;
    return 1200 * strength * 2 * 0.02f / mass;
}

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

    void flyAndCompare(Kind kind, float strength, float angle);

    // The one shot of the kind in flight, found by the behaviour it carries.
    template <class T>
    rb::GameObject* only() {
        std::vector<T*> shots;
        rt().findObjectsOfType(shots);
        return shots.size() == 1 ? &shots.front()->gameObject() : nullptr;
    }
    rb::GameObject* flyingShot(Kind kind) {
        switch (kind) {
            case Kind::Arrow:
                return only<ArrowScript>();
            case Kind::Ultra:
                return only<KNIFE>();
            case Kind::Bomb:
                return only<BombScript>();
            case Kind::Balloon:
                return only<Baloon2>();
        }
        return nullptr;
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

void PreviewPathTest::flyAndCompare(Kind kind, float strength, float angle) {
    PlayerController& pc = loadLevel1();
    GameManager* gm = pc.gameManager.get();
    ASSERT_TRUE(gm);
    if (kind != Kind::Arrow) {
        gm->IsKnife = false;
        gm->isUltraKnife = kind == Kind::Ultra;
        gm->IsBomb = kind == Kind::Bomb;
        gm->IsBaloon = kind == Kind::Balloon;
        gm->UltraOfLevel = gm->BombOfLevel = gm->BaloonOfLevel = 1;
    }

    // Drag away from the shot, from a free spot: 1 + 5 x strength units (a
    // hair more, so that 0.2 is not lost to rounding).
    const rb::Camera* camera = rb::Camera::main();
    ASSERT_TRUE(camera);
    const rb::Vec2 press{960, 540};
    const float pixels = (1 + 5 * strength) * 1.0001f * camera->view().pixelsPerUnit();
    const float rad = angle * rb::kDegToRad;
    const rb::Vec2 end{press.x - std::cos(rad) * pixels, press.y + std::sin(rad) * pixels};
    pointer(rb::InputEvent::Kind::PointerDown, press);
    pointer(rb::InputEvent::Kind::PointerMove, end);
    pointer(rb::InputEvent::Kind::PointerMove, end);
    EXPECT_NEAR(pc.length, strength, 1e-3f);
    std::vector<rb::Vec2> dots;
    for (const auto& dot : pc.dotsList)
        if (dot.get()) dots.push_back(dot->position().xy());
    if (dots.size() != 14u) {
        ADD_FAILURE() << "no preview: " << dots.size() << " dots";
        pointer(rb::InputEvent::Kind::PointerUp, press);  // let go, firing nothing
        return;
    }

    // The path starts at the arrow point, where the copy is spawned, and ends
    // at the first contact: the horizontal speed of a free flight never changes.
    std::vector<rb::Vec2> path{pc.transformForArrow->position().xy()};
    pointer(rb::InputEvent::Kind::PointerUp, end);
    rb::GameObject* flying = flyingShot(kind);
    ASSERT_TRUE(flying);
    const rb::Ref<rb::GameObject> shot(flying);
    float launchVx = 0;
    for (int i = 0; i < 60; ++i) {
        frame();
        const auto* body = shot.get() ? shot->getComponent<rb::Rigidbody2D>() : nullptr;
        if (!body) break;
        if (i == 1) launchVx = body->velocity().x;
        if (i > 1 && std::abs(body->velocity().x - launchVx) > 0.05f) break;
        path.push_back(shot->transform().position().xy());
    }
    ASSERT_GE(path.size(), 3u);
    // At the speed the rules give, so that a wrong mass or impulse shows too.
    EXPECT_NEAR(launchVx, ruleSpeed(kind, strength) * std::cos(rad), 0.3f);

    // Dots beyond the last free position are past whatever the shot hit.
    int compared = 0;
    float worst = 0;
    for (size_t i = 0; i < dots.size(); ++i) {
        const float dir = std::cos(rad) < 0 ? -1.0f : 1.0f;
        if ((dots[i].x - path.back().x) * dir > 0) break;
        const float off = distanceToPath(dots[i], path);
        EXPECT_LT(off, kTolerance)
            << "dot " << i << " at (" << dots[i].x << ", " << dots[i].y << ")";
        worst = std::max(worst, off);
        ++compared;
    }
    EXPECT_GE(compared, 8) << "the shot stopped before the eighth dot";
    std::printf("%s strength %.1f angle %g: %d dots, worst offset %.4f units, launch vx %.3f\n",
                nameOf(kind), strength, angle, compared, worst, launchVx);
}

// Every kind of shot, at weak, middle and full pull, to the right and, with
// the archer turned round, to the left.
TEST_F(PreviewPathTest, DotsLieOnTheFlightOfTheReleasedShotAtEveryStrength) {
    for (const Kind kind : {Kind::Arrow, Kind::Ultra, Kind::Bomb, Kind::Balloon})
        for (const float strength : {0.2f, 0.5f, 1.0f})
            for (const float angle : {-2.0f, 20.0f, 45.0f, 160.0f}) {
                SCOPED_TRACE(std::string(nameOf(kind)) + " strength " + std::to_string(strength) +
                             " angle " + std::to_string(angle));
                flyAndCompare(kind, strength, angle);
            }
}

}  // namespace
