// Game time, delayed calls, timed routines and asynchronous steps.
#include <algorithm>
#include <thread>

#include "platform/core/async.h"
#include "platform/core/routine.h"
#include "runtime_fixture.h"

namespace rb::testing {
namespace {

using Strings = std::vector<std::string>;

class Waiter : public Behaviour {
public:
    const char* typeName() const override { return "Waiter"; }
    // Never returns by itself. It counts whole seconds of game time until something stops it, such
    // as deactivating its object.
    Routine countSeconds() {
        for (;;) {
            co_await WaitSeconds{1};
            ++seconds;
        }
    }
    Routine endThenStep() {
        journal().push_back("hit");
        co_await WaitEndOfFrame{};
        journal().push_back("end of frame");
        co_await WaitPhysicsStep{};
        journal().push_back("after step");
    }
    // Runs up to the wait as soon as it is called. After the wait it uses members and the object's
    // name, so the object's memory must last until then, even if the object was destroyed
    // meanwhile.
    Async waitWall(int ms) {
        co_await WaitMs{ms};
        ++wallDone;
        journal().push_back("wall " + std::to_string(ms) + " " + gameObject().name());
    }
    void onPhysicsStep() override { journal().push_back("step"); }
    int seconds = 0;
    int wallDone = 0;
};

TEST_F(RuntimeTest, TimeScaleZeroFreezesGameTimeButNotWallClockWaits) {
    GameObject& a = object("A");
    Probe& p = probe(a, "a");
    Waiter& w = a.addComponent<Waiter>();
    w.startRoutine(w.countSeconds());
    p.invoke("Ping", 0.5f);
    runtime->setTimeScale(0);
    w.waitWall(100);
    take();
    // The wall clock passes 100 ms within the first 7 frames, so waitWall ends, while game time
    // stands still and neither the routine, the delayed call nor the physics steps get anywhere.
    for (int i = 0; i < 120; ++i) frame();  // two seconds of wall time, paused
    EXPECT_EQ(w.seconds, 0);
    EXPECT_EQ(w.wallDone, 1);
    Strings j = take();
    EXPECT_EQ(std::count(j.begin(), j.end(), "a:Ping"), 0);
    EXPECT_EQ(std::count(j.begin(), j.end(), "step"), 0);
    EXPECT_NEAR(runtime->time().gameTime, 0, 1e-9);

    runtime->setTimeScale(1);
    // 61 frames are slightly more than 1 s. The extra one absorbs rounding, and 2 s is still far
    // off, so the count must be exactly 1. The 0.5 s call comes due on the way.
    for (int i = 0; i < 61; ++i) frame();
    EXPECT_EQ(w.seconds, 1);
    j = take();
    EXPECT_EQ(std::count(j.begin(), j.end(), "a:Ping"), 1);
}

TEST_F(RuntimeTest, DelayedCallRunsOnceAtItsTime) {
    GameObject& a = object("A");
    Probe& p = probe(a, "a");
    p.invoke("Ping", 0.1f);
    take();
    // Empties the journal each time, so each result covers only the frames since the previous
    // call.
    auto pings = [&] {
        const Strings j = take();
        return std::count(j.begin(), j.end(), "a:Ping");
    };
    for (int i = 0; i < 5; ++i) frame();  // 0.083 s
    EXPECT_EQ(pings(), 0);
    EXPECT_TRUE(p.isInvoking("Ping"));
    frame();  // 0.1 s
    EXPECT_EQ(pings(), 1);
    EXPECT_FALSE(p.isInvoking("Ping"));
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(pings(), 0);
}

TEST_F(RuntimeTest, RoutineGoesOnWhenBehaviourDisabledAndStopsWhenObjectDeactivated) {
    GameObject& a = object("A");
    Waiter& w = a.addComponent<Waiter>();
    w.startRoutine(w.countSeconds());
    w.setEnabled(false);
    for (int i = 0; i < 61; ++i) frame();
    EXPECT_EQ(w.seconds, 1);
    a.setActive(false);
    // Over 2 s pass while inactive and over 2 s more after reactivation. The count stays at 1, so
    // the routine was ended and not paused, and the live count of 0 shows it was also let go.
    for (int i = 0; i < 121; ++i) frame();
    a.setActive(true);
    for (int i = 0; i < 121; ++i) frame();
    EXPECT_EQ(w.seconds, 1);
    EXPECT_EQ(runtime->routines().liveCount(), 0u);
}

TEST_F(RuntimeTest, RoutineWaitsForEndOfFrameThenNextPhysicsStep) {
    GameObject& a = object("A");
    Waiter& w = a.addComponent<Waiter>();
    frame(0.01f);
    take();
    w.startRoutine(w.endThenStep());
    // startRoutine runs the routine up to its first wait at once, before any frame.
    EXPECT_EQ(take(), (Strings{"hit"}));
    frame(0.005f);  // no step in this frame
    EXPECT_EQ(take(), (Strings{"end of frame"}));
    frame(0.02f);
    // The routine resumes after the step callbacks of the same physics step, so step comes first.
    EXPECT_EQ(take(), (Strings{"step", "after step"}));
}

TEST_F(RuntimeTest, AsyncContinuationOfDestroyedObjectRunsWithoutTouchingFreedMemory) {
    GameObject& a = object("Doomed");
    Waiter& w = a.addComponent<Waiter>();
    Ref<Waiter> ref(w);
    w.waitWall(50);
    runtime->destroy(a);
    // This frame moves the wall clock by about 17 ms, so the 50 ms wait is still pending when the
    // object goes. The five frames below carry it past the end.
    frame();
    EXPECT_FALSE(ref);  // reads as missing at once
    take();
    for (int i = 0; i < 5; ++i) frame();
    // The continuation ran on the kept-alive copy (ASan checks the memory).
    EXPECT_EQ(take(), (Strings{"wall 50 Doomed"}));
}

// The task is taken by value and so lives in the coroutine's frame. The result is a reference, so
// the caller's variable must outlive the wait.
Async awaitInto(Task<int> t, int& out) {
    out = co_await t;
}

TEST_F(RuntimeTest, AsyncStepAwaitsATaskCompletedFromAnotherThread) {
    Task<int> task;
    int got = 0;
    awaitInto(task, got);
    // The worker only posts. The task is completed by the main thread when a frame runs the posted
    // work, and the captured copy shares its state with the original.
    std::thread worker([&] { runtime->mainThread().post([task]() mutable { task.complete(7); }); });
    // Joining first makes sure the work has been posted, so the 0 below isn't just a matter of
    // timing.
    worker.join();
    EXPECT_EQ(got, 0);  // nothing runs off the main thread
    frame();
    frame();
    EXPECT_EQ(got, 7);
}

class TaskWaiter : public Behaviour {
public:
    const char* typeName() const override { return "TaskWaiter"; }
    Async waitFor(Task<bool> task) {
        co_await task;
        ++done;
    }
    int done = 0;
};

// A step waiting on a task that nothing completes any more (an SDK that dropped
// its callback as the run ended) keeps its object alive until the runtime goes;
// then both are released, not leaked.
TEST_F(RuntimeTest, AStepWaitingOnAnAbandonedTaskIsReleasedWithTheRuntime) {
    std::weak_ptr<Object> kept;
    {
        // The inner scope drops the test's own handle to the task, so only the waiting step still
        // holds it. The weak pointer outside watches the object without keeping it alive.
        Task<bool> never;
        GameObject& a = object("Waiting");
        a.addComponent<TaskWaiter>().waitFor(never);
        kept = a.weak_from_this();
        runtime->destroy(a);
        frame();
    }
    EXPECT_FALSE(kept.expired()) << "the waiting step keeps its object";
    runtime.reset();
    EXPECT_TRUE(kept.expired()) << "the step's frame and its object were leaked";
}

TEST_F(RuntimeTest, SceneTimeAndFrameTime) {
    frame(0.5f);
    runtime->setTimeScale(0.5f);
    // At half speed 0.2 s counts as 0.1 s of game time. That makes 0.5 + 0.1 = 0.6 in game time,
    // against 0.5 + 0.2 = 0.7 in real time.
    frame(0.2f);
    EXPECT_NEAR(runtime->time().frameTime, 0.1f, 1e-6);
    EXPECT_NEAR(runtime->time().gameTime, 0.6, 1e-6);
    EXPECT_NEAR(runtime->time().realTime, 0.7, 1e-6);
}

}  // namespace
}  // namespace rb::testing
