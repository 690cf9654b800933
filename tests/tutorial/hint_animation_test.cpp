// The hints' loops: the hand's hops and taps, the pointers' nudges by scene,
// the jump from an object's height, and hints put back when hidden.
#include <memory>
#include <string>
#include <vector>

#include "game/game_fixture.h"
#include "platform/tween/tween_system.h"
#include "tutorial/HandAnimation.h"
#include "tutorial/JumpAnimation.h"
#include "tutorial/PointerAnim.h"

namespace game_test {
namespace {

class HintAnimationTest : public GameTest {
protected:
    HintAnimationTest() : tweens(std::make_unique<rb::TweenSystem>(*runtime)) {}

    // A hint object under a parent placed away from the origin, so that
    // local and world positions differ.
    rb::GameObject& hint(const std::string& scene, rb::Vec3 at) {
        load(scene);
        rb::GameObject& parent = object("Hint");
        parent.transform().setPosition({100, 200, 0});
        rb::GameObject& o = object("Picture", &parent.transform());
        o.transform().setLocalPosition(at);
        return o;
    }
    // Runs until `seconds` of game time have passed since `since`.
    void until(float since, float seconds) {
        while (runtime->time().timeSinceSceneLoad() < since + seconds - 1e-4f) frame();
    }
    float now() const { return runtime->time().timeSinceSceneLoad(); }

    std::unique_ptr<rb::TweenSystem> tweens;
};

void expectAt(const rb::Vec3& p, rb::Vec3 want, const std::string& when, float within = 0.01f) {
    EXPECT_NEAR(p.x, want.x, within) << when;
    EXPECT_NEAR(p.y, want.y, within) << when;
}

TEST_F(HintAnimationTest, InLevel1TheHandHopsThroughItsPointsOverAndOver) {
    rb::GameObject& o = hint("Level1", {0, 0, 0});
    std::vector<rb::Ref<rb::Transform>> points;
    for (const float x : {10.0f, 20.0f, 30.0f}) {
        rb::GameObject& p = object("Point", o.transform().parent());
        p.transform().setLocalPosition({x, 5, 0});
        points.emplace_back(&p.transform());
    }
    add<HandAnimation>(o, [&](HandAnimation& h) { h.CirclePoints = points; });
    // Where it is, frame by frame for three cycles, with repeats folded: it
    // jumps from point to point, holding each for its 0.2 s, never between.
    std::vector<std::pair<float, int>> held;  // (x, frames)
    for (int i = 0; i < 3 * 40; ++i) {
        frame();
        const float x = o.transform().position().x;
        if (!held.empty() && std::abs(held.back().first - x) < 1e-3f)
            ++held.back().second;
        else
            held.push_back({x, 1});
    }
    ASSERT_GE(held.size(), 10u);
    EXPECT_NEAR(held[0].first, 110, 1e-3f);  // at the first point from its first frame
    for (size_t i = 0; i + 1 < held.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(held[i].first, 110 + 10.0f * (i % 3), 1e-3f);
        // 12 frames a point, give or take the frame where a jump falls; the
        // cycle's wait for a physics step may add one.
        EXPECT_GE(held[i].second, 11);
        EXPECT_LE(held[i].second, 14);
    }
}

TEST_F(HintAnimationTest, InLevel3AndLevel7TheHandTapsUpLeftAndBack) {
    for (const char* scene : {"Level3", "Level7"}) {
        SCOPED_TRACE(scene);
        rb::GameObject& o = hint(scene, {40, 50, 0});
        add<HandAnimation>(o);
        float highest = 0;
        int presses = 0;  // frames back on the pressed spot after a lift
        bool lifted = false;
        for (int i = 0; i < 150; ++i) {
            frame();
            const rb::Vec3 p = o.transform().localPosition();
            EXPECT_NEAR(p.x - 40, -(p.y - 50), 1e-3f);  // along the diagonal
            highest = std::max(highest, p.y - 50);
            if (p.y - 50 > 10) lifted = true;
            if (lifted && p.y - 50 < 0.05f) {
                ++presses;
                lifted = false;
            }
        }
        EXPECT_NEAR(highest, 20, 0.5f);
        EXPECT_EQ(presses, 3);  // 2.5 s of 0.8 s taps
    }
}

TEST_F(HintAnimationTest, OutsideLevel1Level3AndLevel7TheHandStaysStill) {
    for (const char* scene : {"Level2", "Level18"}) {
        SCOPED_TRACE(scene);
        rb::GameObject& o = hint(scene, {40, 50, 0});
        rb::GameObject& p = object("Point");
        p.transform().setPosition({500, 500, 0});
        add<HandAnimation>(o, [&](HandAnimation& h) { h.CirclePoints = {&p.transform()}; });
        runFor(2);
        expectAt(o.transform().localPosition(), {40, 50, 0}, "after 2 s");
    }
}

TEST_F(HintAnimationTest, PointersNudgeByFortyAlongTheirSceneAxisInTheirPhase) {
    struct Case {
        const char* scene;
        bool isOne;
        rb::Vec3 first;   // offset after the first 0.4 s
        rb::Vec3 second;  // after the next 0.4 s, the end of a cycle
    };
    const rb::Vec3 home{0, 0, 0}, up{0, 40, 0}, right{40, 0, 0};
    const Case cases[] = {
        {"Level1", false, up, home},   {"Level1", true, up, home},
        {"Level7", true, right, home}, {"Level7", false, home, right},
        {"Level18", true, up, home},   {"Level18", false, home, up},
        {"Level3", true, home, home},  {"Level2", false, home, home},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.isOne ? " isOne" : ""));
        rb::GameObject& o = hint(c.scene, {40, 50, 0});
        add<PointerAnim>(o, [&](PointerAnim& p) { p.isOne = c.isOne; });
        // A move is 40 units in 24 frames; the first cycle starts on the
        // next frame.
        frames(24);
        expectAt(o.transform().localPosition(), rb::Vec3{40, 50, 0} + c.first, "0.4 s");
        // The next cycle may start on the frame this one ends, a frame's move short.
        frames(24);
        expectAt(o.transform().localPosition(), rb::Vec3{40, 50, 0} + c.second, "0.8 s", 1.7f);
        // And again: within the next cycles it reaches the same offsets.
        int sawFirst = 0, sawSecond = 0;
        for (int i = 0; i < 100; ++i) {
            frame();
            const rb::Vec3 d = o.transform().localPosition() - rb::Vec3{40, 50, 0};
            if ((d - c.first).length() < 1.7f) ++sawFirst;
            if ((d - c.second).length() < 1.7f) ++sawSecond;
        }
        EXPECT_GE(sawFirst, 2);
        EXPECT_GE(sawSecond, 2);
    }
}

TEST_F(HintAnimationTest, JumpHopsBetweenItsHeightAndFivePercentAboveIt) {
    for (const float y : {0.0f, 300.0f, -300.0f}) {
        SCOPED_TRACE(y);
        rb::GameObject& o = hint("Level3", {7, y - 200, 0});
        const float start = now();
        add<JumpAnimation>(o);
        // Each hop flashes between its ends and holds the end for its last
        // third (0.15 s): sampled there.
        until(start, 0.45f);
        expectAt(o.transform().position(), {107, y, 0}, "before the first hop");
        until(start, 0.5f + 0.4f);
        expectAt(o.transform().position(), {107, y * 1.05f, 0}, "up");
        until(start, 0.5f + 0.45f + 0.4f);
        expectAt(o.transform().position(), {107, y, 0}, "down");
        until(start, 0.5f + 0.9f + 0.4f);
        expectAt(o.transform().position(), {107, y * 1.05f, 0}, "up again");
    }
}

TEST_F(HintAnimationTest, AHiddenHintIsPutBackAndStartsOverWhenShownAgain) {
    rb::GameObject& o = hint("Level18", {40, 50, 0});
    add<PointerAnim>(o, [](PointerAnim& p) { p.isOne = true; });
    frames(18);
    o.setActive(false);
    expectAt(o.transform().localPosition(), {40, 50, 0}, "hidden");
    runFor(1);
    expectAt(o.transform().localPosition(), {40, 50, 0}, "still hidden");
    o.setActive(true);
    frames(24);
    expectAt(o.transform().localPosition(), {40, 90, 0}, "shown again, half way");
}

}  // namespace
}  // namespace game_test
