#include "platform/web/animation_frames.h"

#include <emscripten.h>

#include <utility>

namespace rb::web {
namespace {

std::function<bool()>& loop() {
    static std::function<bool()> frame;
    return frame;
}

void onFrame() {
    if (loop() && loop()()) return;
    emscripten_cancel_main_loop();
}

}  // namespace

void runOnAnimationFrames(std::function<bool()> frame) {
    loop() = std::move(frame);
    // 0 frames per second: the browser's own animation frames.
    emscripten_set_main_loop(onFrame, 0, false);
}

}  // namespace rb::web
