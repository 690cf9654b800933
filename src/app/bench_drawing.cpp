/*
 * Measures frames that are both simulated and drawn, first left alone and then under a dragging
 * pointer. The meter spans the game's frame and the drawing of its draw list, and warm-up frames
 * go into a set of figures that is thrown away. `built` is set once the level, the stress load if
 * asked for and the target are ready, so an early return leaves it false.
 */
#include "app/bench_drawing.h"

#include "app/bench_host.h"
#include "app/bench_stress.h"
#include "app/frame_meter.h"
#include "app/pointer_drag.h"
#include "platform/render/picture_library.h"
#include "platform/render/render_system.h"
#include "platform/sdl/offscreen_target.h"
#include "platform/sdl/sdl_renderer.h"

namespace rb {

DrawnFrames benchDrawnFrames(const std::string& assetsDir, const std::string& level, bool stress) {
    DrawnFrames out;
    constexpr int kWidth = 1280, kHeight = 720;
    BenchHost bench(assetsDir, kWidth, kHeight);
    if (!bench.host().runtime().loadSceneNow(level)) return out;
    if (stress && !addStressLoad(bench)) return out;
    OffscreenTarget target(kWidth, kHeight);
    if (!target.ok()) return out;
    out.built = true;
    bench.host().render().drawingEnabled = true;
    FrameMeter meter(bench.host().physics());
    const auto drawnFrame = [&](FrameStats& into) {
        meter.begin();
        bench.frame();
        target.draw(bench.host().render().drawList());
        meter.end(into);
    };
    // Settled, with every picture uploaded once.
    FrameStats warming;
    for (int i = 0; i < 120; ++i) drawnFrame(warming);
    for (int i = 0; i < 60; ++i) drawnFrame(out.steady);
    // The preview's dots are made on the first dragging frames; then held.
    PointerDrag drag(bench.host());
    for (int i = 0; i < 10; ++i) {
        drag.step(i);
        drawnFrame(warming);
    }
    // Goes on from step 10, so the 50 measured frames continue the drag the warm-up began.
    for (int i = 10; i < 60; ++i) {
        drag.step(i);
        drawnFrame(out.dragging);
    }
    return out;
}

}  // namespace rb
