#include "app/bench_host.h"

namespace rb {

BenchHost::BenchHost(const std::string& assetsDir, int width, int height)
    : host_(options(assetsDir, width, height)) {
    host_.runtime().log().echoToStderr = false;
    // As in the window: frames do not wait for the ads SDK's thread to answer
    // (tests wait, so that a run comes out the same every time).
    host_.ads().settings().settleEachFrame = false;
}

GameHostOptions BenchHost::options(const std::string& assetsDir, int width, int height) {
    GameHostOptions o;
    o.assetsDir = assetsDir;
    o.wallClock = &wall_;
    o.deviceClock = &device_;
    o.screenWidth = width;
    o.screenHeight = height;
    return o;
}

void BenchHost::frame() {
    wall_.advanceMs(kFrameSeconds * 1000.0);
    device_.advanceSeconds(kFrameSeconds);
    host_.runtime().runFrame(kFrameSeconds);
}

}  // namespace rb
