// A dragging frame of the trajectory preview on the real Level1, through the
// whole host: the dots are made on the first preview frame and only moved
// after it, so a held drag must not touch the heap. The program's operator
// new counts every allocation (app/allocation_count.h).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "app/allocation_count.h"
#include "app/game_host.h"
#include "platform/core/clocks.h"
#include "platform/input/input.h"
#include "platform/input/input_event.h"
#include "shooting/PlayerController.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Level1 loaded headless, the archer pressed at the centre of the screen.
struct HeldDrag {
    rb::ManualWallClock wall;
    rb::ManualDeviceClock device;
    rb::GameHost host{options()};
    PlayerController* controller = nullptr;

    rb::GameHostOptions options() {
        rb::GameHostOptions o;
        o.wallClock = &wall;
        o.deviceClock = &device;
        return o;
    }
    bool start() {
        host.runtime().log().echoToStderr = false;
        if (!host.runtime().loadSceneNow("Level1")) return false;
        for (int i = 0; i < 10; ++i) frame();
        controller = host.runtime().findObjectOfType<PlayerController>();
        pointer(rb::InputEvent::Kind::PointerDown, {960, 540});
        frame();
        return controller != nullptr;
    }
    void frame() {
        wall.advanceMs(kFrame * 1000.0);
        device.advanceSeconds(kFrame);
        host.runtime().runFrame(kFrame);
    }
    void pointer(rb::InputEvent::Kind kind, rb::Vec2 window) {
        rb::InputEvent e;
        e.kind = kind;
        e.pos = window;
        host.input().queue(e);
    }
    // A finger end point that keeps the shot strong enough to preview.
    static rb::Vec2 fingerAt(int i) {
        const float angle = (-10.0f + static_cast<float>(i % 40)) * 0.01745329f;
        return {960 - std::cos(angle) * 200, 540 + std::sin(angle) * 200};
    }
};

// Frames of a drag: the finger moves every frame (arg 1) or rests (arg 0).
void BM_PreviewDragFrame(benchmark::State& state) {
    const bool moving = state.range(0) != 0;
    HeldDrag drag;
    if (!drag.start()) {
        state.SkipWithError("Level1 did not load");
        return;
    }
    // The first dragging frame makes the 14 dots; in Level1 the next one makes
    // the 50 help dots of the tutorial.
    long long before = rb::allocationsOnThisThread();
    drag.pointer(rb::InputEvent::Kind::PointerMove, HeldDrag::fingerAt(0));
    drag.frame();
    const long long firstFrame = rb::allocationsOnThisThread() - before;
    for (int i = 1; i < 5; ++i) {
        drag.pointer(rb::InputEvent::Kind::PointerMove, HeldDrag::fingerAt(i));
        drag.frame();
    }
    if (!drag.controller->dotsParent->activeSelf() || drag.controller->dotsList.size() != 14) {
        state.SkipWithError("no preview is showing");
        return;
    }

    int i = 5;
    before = rb::allocationsOnThisThread();
    for (auto _ : state) {
        if (moving) drag.pointer(rb::InputEvent::Kind::PointerMove, HeldDrag::fingerAt(i++));
        drag.frame();
    }
    const long long during = rb::allocationsOnThisThread() - before;
    state.counters["allocs_per_frame"] =
        static_cast<double>(during) / static_cast<double>(state.iterations());
    state.counters["first_frame_allocs"] = static_cast<double>(firstFrame);
    if (!drag.controller->dotsParent->activeSelf()) state.SkipWithError("the preview went away");
}
BENCHMARK(BM_PreviewDragFrame)->Arg(0)->Arg(1)->ArgName("moving");

// The controller's own part of a held dragging frame, called on its own:
// the drag phase with the preview and the help line, then the help-line
// upkeep.
void BM_PreviewControllerUpdate(benchmark::State& state) {
    HeldDrag drag;
    if (!drag.start()) {
        state.SkipWithError("Level1 did not load");
        return;
    }
    for (int i = 0; i < 5; ++i) {
        drag.pointer(rb::InputEvent::Kind::PointerMove, HeldDrag::fingerAt(i));
        drag.frame();
    }
    PlayerController& pc = *drag.controller;
    const long long before = rb::allocationsOnThisThread();
    for (auto _ : state) {
        pc.onUpdate();
        pc.onAfterUpdate();
        benchmark::DoNotOptimize(pc.dotsList.back()->localPosition());
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(rb::allocationsOnThisThread() - before) /
        static_cast<double>(state.iterations());
    if (pc.helpDotsList.size() != 50) state.SkipWithError("no help line is showing");
}
BENCHMARK(BM_PreviewControllerUpdate);

// The same frames with nobody touching the screen: what the rest of the
// frame costs on its own.
void BM_IdleLevelFrame(benchmark::State& state) {
    HeldDrag level;
    if (!level.host.runtime().loadSceneNow("Level1")) {
        state.SkipWithError("Level1 did not load");
        return;
    }
    for (int i = 0; i < 10; ++i) level.frame();
    const long long before = rb::allocationsOnThisThread();
    for (auto _ : state) level.frame();
    state.counters["allocs_per_frame"] =
        static_cast<double>(rb::allocationsOnThisThread() - before) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_IdleLevelFrame);

}  // namespace
