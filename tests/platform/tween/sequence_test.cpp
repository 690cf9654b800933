// Sequences: when they start, how appended, joined and callback steps line up,
// playing on after the end, killing, and the paused clock.
#include "tween_fixture.h"

namespace rb::testing {
namespace {

using Strings = std::vector<std::string>;

// Makes its sequence during a frame update, as behaviours do.
class Starter : public Behaviour {
public:
    const char* typeName() const override { return "Starter"; }
    void onUpdate() override {
        // onUpdate runs again in later frames, and without this guard each would start another
        // sequence.
        if (made) return;
        made = true;
        madeInFrame = runtime().time().frameCount;
        // The callback writes to this component through `this`, so the component has to outlive
        // the sequence. Linear easing over one second makes each value equal to the time played.
        sequence = Tweens::sequence().append(Tweens::value(0, 1, 1, [this](float v) {
                                                 seen.push_back({runtime().time().frameCount, v});
                                             }).setEase(Ease::Linear));
    }
    bool made = false;
    long long madeInFrame = 0;
    Sequence sequence;
    // The frame number and the value of each call, so a test can tell when a step ran as well as
    // how far it got.
    std::vector<std::pair<long long, float>> seen;
};

TEST_F(TweenTest, SequenceMadeInAFrameStartsOnTheNextFrame) {
    Starter& s = object("Starter").addComponent<Starter>();
    frame(0.1f);
    ASSERT_TRUE(s.made);
    EXPECT_TRUE(s.seen.empty());  // not in the frame that made it
    EXPECT_TRUE(s.sequence.isPlaying());
    frame(0.1f);
    ASSERT_EQ(s.seen.size(), 1u);
    EXPECT_EQ(s.seen[0].first, s.madeInFrame + 1);
    EXPECT_NEAR(s.seen[0].second, 0.1f, 1e-5f);  // and it plays that whole frame

    // Made between frames: the next frame is its first.
    float v = -1;
    // The returned handle is dropped at once and the tween still plays; a handle is not needed to
    // keep it going.
    Tweens::value(0, 1, 1, [&](float x) { v = x; }).setEase(Ease::Linear).play();
    // play() does not call the setter itself; the first value arrives with the next frame.
    EXPECT_EQ(v, -1);
    frame(0.1f);
    EXPECT_NEAR(v, 0.1f, 1e-5f);
}

TEST_F(TweenTest, AppendJoinIntervalAndCallbacksLineUp) {
    GameObject& o = object("Box");
    Transform& t = o.transform();
    // Log entries count frames from here, so "B@15" means the fifteenth frame after this point.
    const long long start = frameNumber();
    Strings log;
    auto note = [&](const std::string& what) {
        // `what` is copied because the returned callback runs long after the argument is gone. The
        // log and the start frame are locals of the test and can be held by reference.
        return [&, what] { log.push_back(what + "@" + std::to_string(frameNumber() - start)); };
    };
    Sequence seq = Tweens::sequence();
    seq.appendCallback(note("A"))
        .append(Tweens::moveX(t, 10, 1).setEase(Ease::Linear))
        .join(Tweens::scale(t, 2, 0.5f).setEase(Ease::Linear))
        .appendInterval(0.5f)
        .appendCallback([&, note] {
            note("B")();
            seq.appendCallback(note("D"));  // added while running: plays after C
        })
        .append(Tweens::moveY(t, 5, 0.2f).setEase(Ease::Linear))
        .appendCallback(note("C"))
        .onComplete(note("complete"));
    // 1 for the x move, 0.5 for the interval and 0.2 for the y move. The joined scale runs beside
    // the x move and adds nothing, and callbacks take no time.
    EXPECT_NEAR(seq.duration(), 1.7f, 1e-5f);

    // One frame here is 0.1 seconds: x covers a tenth of 10, while the scale, lasting 0.5 seconds,
    // is a fifth of the way from 1 to 2.
    frames(1);
    EXPECT_EQ(log, Strings{"A@1"});
    expectVec(t.position(), {1, 0, 0}, "x runs");
    expectVec(t.localScale(), {1.2f, 1.2f, 1.2f}, "scale runs with it");
    frames(4);
    EXPECT_EQ(t.localScale(), Vec3(2, 2, 2));  // ends exactly
    expectVec(t.position(), {5, 0, 0}, "x half way");
    frames(5);
    EXPECT_EQ(t.position(), Vec3(10, 0, 0));
    frames(4);
    EXPECT_EQ(log, Strings{"A@1"});  // still in the interval
    // Frame 15 is 1.5 seconds, where the interval ends and B is due.
    frames(1);
    EXPECT_EQ(log, (Strings{"A@1", "B@15"}));
    frames(2);
    EXPECT_EQ(t.position(), Vec3(10, 5, 0));
    // D was added by B during the run, yet it still comes before the completion call, which waits
    // for the last step.
    EXPECT_EQ(log, (Strings{"A@1", "B@15", "C@17", "D@17", "complete@17"}));
    EXPECT_FALSE(seq.isPlaying());
    EXPECT_EQ(tweens.liveCount(), 0);
}

TEST_F(TweenTest, StepsAppendedAfterTheEndPlayFromTheNextFrame) {
    Transform& t = object("Popup").transform();
    int completed = 0;
    Sequence seq = Tweens::sequence();
    // The completion callback stays registered and runs each time the end is reached, hence the
    // counts 1, 2 and 3 below.
    seq.onComplete([&] { ++completed; });
    frames(1);  // an empty sequence ends at once
    EXPECT_FALSE(seq.isPlaying());
    EXPECT_EQ(completed, 1);

    seq.append(Tweens::moveX(t, 1, 0.2f).setEase(Ease::Linear));
    EXPECT_TRUE(seq.isPlaying());
    frames(2);
    EXPECT_EQ(t.position().x, 1);
    EXPECT_EQ(completed, 2);
    frames(3);  // finished sequences wait, and their clock stands still

    bool called = false;
    seq.append(Tweens::moveX(t, 3, 0.2f).setEase(Ease::Linear)).appendCallback([&] {
        called = true;
    });
    frames(1);
    // Halfway from 1 to 3. Had the three idle frames counted, 0.3 seconds would have passed and
    // this 0.2 second move would already be over.
    EXPECT_NEAR(t.position().x, 2, 1e-5f);
    EXPECT_FALSE(called);
    frames(1);
    EXPECT_EQ(t.position().x, 3);
    EXPECT_TRUE(called);
    EXPECT_EQ(completed, 3);
}

TEST_F(TweenTest, RestartPlaysTheSameStepsAgainFromWhereTargetsAre) {
    Transform& t = object("Pointer").transform();
    int called = 0;
    Sequence seq = Tweens::sequence()
                       .append(Tweens::moveX(t, 1, 0.2f).setEase(Ease::Linear))
                       .appendCallback([&] { ++called; })
                       .append(Tweens::moveX(t, 0, 0.2f).setEase(Ease::Linear));
    frames(4);
    EXPECT_EQ(t.position().x, 0);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(seq.isPlaying());

    // Moved away meanwhile: the first move starts from there.
    t.setPosition({3, 0, 0});
    seq.restart();
    EXPECT_TRUE(seq.isPlaying());
    EXPECT_EQ(seq.elapsed(), 0);
    frames(1);
    // The move reads its start when it begins: from 3 towards 1, half of 0.2 seconds gives 2.
    // Using the start of the first run would give 0.5.
    EXPECT_NEAR(t.position().x, 2, 1e-5f);
    // Restarted half way: back to the start, the callback runs again.
    seq.restart();
    // This run goes from 2 to 1 and reaches the callback at 0.2 seconds. The run before was cut
    // off at 0.1, so the callback count rises by one in all.
    frames(2);
    EXPECT_NEAR(t.position().x, 1, 1e-5f);
    frames(2);
    EXPECT_EQ(t.position().x, 0);
    EXPECT_EQ(called, 2);

    seq.kill();
    seq.restart();  // a killed sequence stays dead
    frames(2);
    EXPECT_FALSE(seq.isPlaying());
    EXPECT_EQ(tweens.liveCount(), 0);
}

TEST_F(TweenTest, NothingStartsOrMovesWhilePaused) {
    Transform& t = object("Hand").transform();
    bool started = false;
    Tweens::sequence()
        .appendCallback([&] { started = true; })
        .append(Tweens::moveX(t, 1, 1).setEase(Ease::Linear));
    // With no time passing, even the callback at the very start of the sequence must wait.
    runtime->setTimeScale(0);
    frames(10);
    EXPECT_FALSE(started);
    EXPECT_EQ(t.position().x, 0);

    runtime->setTimeScale(1);
    frames(3);
    EXPECT_TRUE(started);
    EXPECT_NEAR(t.position().x, 0.3f, 1e-5f);
    runtime->setTimeScale(0);
    frames(20);
    EXPECT_NEAR(t.position().x, 0.3f, 1e-5f);
    // At half speed two frames add 2 * 0.05 = 0.1 seconds, taking x from 0.3 to 0.4.
    runtime->setTimeScale(0.5f);  // game time, not wall time
    frames(2);
    EXPECT_NEAR(t.position().x, 0.4f, 1e-5f);
}

TEST_F(TweenTest, KillStopsWhereItIsAndLinkedSequencesDieWithTheirOwner) {
    Transform& t = object("Light").transform();
    bool completed = false, called = false;
    // Playing a single tween gives a sequence too, so further steps can be appended to it.
    Sequence seq = Tweens::moveY(t, 10, 1).setEase(Ease::Linear).play();
    seq.appendCallback([&] { called = true; }).onComplete([&] { completed = true; });
    frames(4);
    seq.kill();
    frames(10);
    // Four frames of 0.1 seconds cover 4 of the 10 units. Killing neither jumps to the end nor
    // goes back.
    EXPECT_NEAR(t.position().y, 4, 1e-4f);
    EXPECT_FALSE(seq.isPlaying());
    EXPECT_TRUE(seq.isKilled());
    // Killing runs neither the callbacks still to come nor the completion callback.
    EXPECT_FALSE(called || completed);
    seq.append(Tweens::moveY(t, 0, 0.1f));  // a killed sequence takes nothing more
    frames(2);
    EXPECT_NEAR(t.position().y, 4, 1e-4f);

    GameObject& owner = object("Owner");
    Sequence linked = Tweens::sequence();
    linked.linkTo(owner).appendInterval(0.5f).appendCallback([&] { called = true; });
    frames(2);
    // Two of the interval's five frames have passed. The ten that follow would be enough to reach
    // the callback if the sequence outlived its owner.
    runtime->destroy(owner);
    frames(10);
    EXPECT_FALSE(called);
    EXPECT_TRUE(linked.isKilled());
    EXPECT_EQ(tweens.liveCount(), 0);
}

TEST_F(TweenTest, HandlesShareOneTimelineAndEmptyHandlesDoNothing) {
    Transform& t = object("Box").transform();
    Sequence a = Tweens::sequence();
    Sequence b = a;
    // Copying a handle does not copy the steps: what is appended through b is played once and also
    // shows in the state of a.
    b.append(Tweens::moveX(t, 1, 0.1f));
    frames(1);
    EXPECT_EQ(t.position().x, 1);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_TRUE(a == b);

    Sequence none;
    // A default-made handle has no timeline. Calls on it still chain and are ignored, and the
    // callback would fail the test if it ever ran.
    none.append(Tweens::moveX(t, 5, 0.1f)).appendCallback([] { FAIL(); }).kill();
    frames(2);
    EXPECT_EQ(t.position().x, 1);
    EXPECT_FALSE(none.isPlaying());
}

}  // namespace
}  // namespace rb::testing
