// A steady drawn frame and a dragging frame of a real level touch no heap:
// the whole frame, its draw list and the SDL renderer drawing it, counted by
// the program's operator new. Allocations are counted, not timed.
#include <gtest/gtest.h>

#include "app/allocation_count.h"
#include "app/bench_host.h"
#include "app/pointer_drag.h"
#include "platform/render/render_system.h"
#include "platform/sdl/offscreen_target.h"

namespace rb {
namespace {

TEST(DrawnFrameAllocationTest, SteadyAndDraggingFramesOfLevel1AllocateNothing) {
    BenchHost bench(GameHost::defaultAssetsDir(), 1280, 720);
    ASSERT_TRUE(bench.host().runtime().loadSceneNow("Level1"));
    OffscreenTarget target(1280, 720);
    ASSERT_TRUE(target.ok()) << target.error();
    bench.host().render().drawingEnabled = true;
    const auto drawnFrame = [&] {
        bench.frame();
        target.draw(bench.host().render().drawList());
    };
    // Settled, every picture and text drawn once.
    for (int i = 0; i < 90; ++i) drawnFrame();
    long long before = allocationsOnThisThread();
    for (int i = 0; i < 30; ++i) drawnFrame();
    EXPECT_EQ(allocationsOnThisThread() - before, 0) << "steady drawn frames";

    // The first dragging frames make the preview's dots; then they only move.
    PointerDrag drag(bench.host());
    for (int i = 0; i < 10; ++i) {
        drag.step(i);
        drawnFrame();
    }
    before = allocationsOnThisThread();
    for (int i = 10; i < 40; ++i) {
        drag.step(i);
        drawnFrame();
    }
    EXPECT_EQ(allocationsOnThisThread() - before, 0) << "dragging frames";
}

}  // namespace
}  // namespace rb
