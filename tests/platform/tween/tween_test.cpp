// What each kind of tween does to its target, and targets that go away.
#include "platform/render/sprite_renderer.h"
#include "tween_fixture.h"

namespace rb::testing {
namespace {

TEST_F(TweenTest, MovesInWorldOrLocalSpaceOnAllAxesOrOne) {
    GameObject& parent = object("Parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setLocalScale({2, 2, 1});
    GameObject& child = object("Child", &parent.transform());
    Transform& t = child.transform();
    t.setLocalPosition({1, 1, 1});

    Tweens::move(t, {14, 2, 0}, 0.2f).play();
    frames(2);
    EXPECT_EQ(t.position(), Vec3(14, 2, 0));
    expectVec(t.localPosition(), {2, 1, 0}, "world move seen locally");

    Tweens::localMoveY(t, 3, 0.2f).play();
    Tweens::moveX(t, 20, 0.2f).play();  // one axis each: they do not fight
    frames(2);
    expectVec(t.position(), {20, 6, 0}, "both axes");
    Tweens::localMove(t, {0, 0, 0}, 0.2f).play();
    Tweens::moveZ(t, 5, 0.2f).play();
    frames(2);
    expectVec(t.position(), {10, 0, 5}, "local move, then world z on top");
}

TEST_F(TweenTest, DefaultEasingIsOutQuad) {
    Transform& t = object("Light").transform();
    Tweens::moveY(t, -8, 1).play();
    frames(5);
    EXPECT_NEAR(t.position().y, -8 * 0.75f, 1e-4f);
    frames(5);
    EXPECT_EQ(t.position().y, -8);
}

TEST_F(TweenTest, FlashMoveShowsOnlyTheEnds) {
    Transform& t = object("Hand").transform();
    Tweens::moveY(t, 1.05f, 0.45f).setEase(Ease::Flash).play();
    for (int i = 0; i < 30; ++i) {
        frame(1.0f / 60);
        const float y = t.position().y;
        EXPECT_TRUE(y == 0 || y == 1.05f) << "frame " << i << ": " << y;
    }
    EXPECT_EQ(t.position().y, 1.05f);
}

struct PunchCase {
    const char* name;
    Vec3 start;
    Vec3 punch;
    float duration;
    int vibrato;
    float elasticity;
    float sampleAt;  // seconds
    Vec3 expected;   // scale at that time
};

TEST_F(TweenTest, PunchSwingsAroundTheStartAndReturnsExactlyToIt) {
    const PunchCase cases[] = {
        // One half-swing: out to start + punch half way, and back.
        {"star pop", {1, 1, 1}, {1.2f, 1.2f, 1.2f}, 0.5f, 1, 1, 0.25f, {2.2f, 2.2f, 2.2f}},
        // Four half-swings: the second swings back past the start, by elasticity.
        {"elastic", {1, 1, 1}, {1, 1, 0}, 1, 2, 0.5f, 0.375f, {1 - 0.375f, 1 - 0.375f, 1}},
        {"first swing", {1, 1, 1}, {1, 1, 0}, 1, 2, 0.5f, 0.125f, {2, 2, 1}},
        // Ten half-swings of 0.05 s: the third peaks at 0.125 s with 0.8 of the punch.
        {"odd start", {0.5f, 2, 1}, {0.3f, 0.3f, 0.3f}, 0.5f, 10, 1, 0.125f, {0.74f, 2.24f, 1.24f}},
    };
    for (const PunchCase& c : cases) {
        GameObject& o = object(c.name);
        Transform& t = o.transform();
        t.setLocalScale(c.start);
        Tweens::punchScale(t, c.punch, c.duration, c.vibrato, c.elasticity).play();
        const float step = c.sampleAt / 4;
        frames(4, step);
        expectVec(t.localScale(), c.expected, c.name, 1e-3f);
        for (float left = c.duration - c.sampleAt; left > -0.1f; left -= 1.0f / 60)
            frame(1.0f / 60);
        EXPECT_EQ(t.localScale(), c.start) << c.name;
        runtime->destroy(o);
    }
}

TEST_F(TweenTest, FadeChangesOnlyTheOpacity) {
    GameObject& o = object("Popup");
    auto& sprite = o.addComponent<SpriteRenderer>();
    sprite.setColor({0.2f, 0.4f, 0.6f, 0.8f});
    Tweens::fade(sprite, 0, 1).setEase(Ease::Linear).play();
    frames(5);
    EXPECT_NEAR(sprite.color().a, 0.4f, 1e-5f);
    EXPECT_EQ(sprite.color().r, 0.2f);
    EXPECT_EQ(sprite.color().b, 0.6f);
    frames(5);
    EXPECT_EQ(sprite.color().a, 0);
}

// The popup case: the object a step moves is destroyed half way. The step is
// dropped without touching it, and the rest of the timeline plays on.
TEST_F(TweenTest, DestroyedTargetIsDroppedAndTheSequenceGoesOn) {
    GameObject& popup = object("Popup");
    auto& sprite = popup.addComponent<SpriteRenderer>();
    GameObject& other = object("Other");
    bool after = false;
    float value = 0;
    Sequence seq = Tweens::sequence();
    seq.append(Tweens::moveY(popup.transform(), -0.002f, 1))
        .join(Tweens::fade(sprite, 0, 1))
        .join(Tweens::value(popup, 0, 1, 1, [&](float v) { value = v; }))
        .join(Tweens::moveX(other.transform(), 3, 1).setEase(Ease::Linear))
        .appendCallback([&] { after = true; });
    frames(3);
    EXPECT_GT(value, 0);
    // Held in memory after its destruction, as an async step may hold it.
    const auto kept = std::static_pointer_cast<GameObject>(popup.shared_from_this());
    runtime->destroy(popup);
    frames(1);  // destroyed at the end of this frame
    const Vec3 left = kept->transform().position();
    const float alpha = sprite.color().a;
    frames(10);
    EXPECT_EQ(kept->transform().position(), left);
    EXPECT_EQ(sprite.color().a, alpha);
    EXPECT_TRUE(after);
    EXPECT_EQ(other.transform().position().x, 3);
    EXPECT_LT(value, 1);  // its owner went away; the setter was not called again
    EXPECT_FALSE(seq.isPlaying());

    // A component destroyed on a live object: its fade is dropped too.
    GameObject& label = object("Label");
    auto* faded = &label.addComponent<SpriteRenderer>();
    Tweens::fade(*faded, 0, 1).play();
    frames(2);
    runtime->destroy(*faded);
    frames(12);
    EXPECT_EQ(label.getComponent<SpriteRenderer>(), nullptr);
    EXPECT_EQ(tweens.liveCount(), 0);
}

}  // namespace
}  // namespace rb::testing
