// The cost of drawing one frame of a real scene at 1280 x 720: building the
// draw list from the scene, and drawing it with SDL's software renderer (the
// path of `sim --screenshot`; a window's GPU renderer is faster).
#include <benchmark/benchmark.h>

#include "app/game_host.h"
#include "platform/render/picture_library.h"
#include "platform/render/render_system.h"
#include "platform/sdl/offscreen_target.h"

namespace {

struct Scene {
    explicit Scene(const char* name) {
        rb::GameHostOptions options;
        options.wallClock = &wall;
        options.deviceClock = &device;
        options.screenWidth = 1280;
        options.screenHeight = 720;
        host = std::make_unique<rb::GameHost>(options);
        host->runtime().log().echoToStderr = false;
        std::string error;
        ok = host->runtime().loadSceneNow(name, &error);
        for (int i = 0; i < 60; ++i) host->runtime().runFrame(1.0f / 60);
        host->render().drawingEnabled = true;
    }
    rb::ManualWallClock wall;
    rb::ManualDeviceClock device;
    std::unique_ptr<rb::GameHost> host;
    bool ok = false;
};

void BM_BuildFrameList(benchmark::State& state, const char* scene) {
    Scene s(scene);
    if (!s.ok) state.SkipWithError("scene did not load");
    for (auto _ : state) {
        s.host->render().buildDrawList();
        benchmark::DoNotOptimize(s.host->render().drawList().commands().size());
    }
    state.counters["commands"] = static_cast<double>(s.host->render().drawList().commands().size());
}

void BM_DrawFrameSoftware(benchmark::State& state, const char* scene) {
    Scene s(scene);
    if (!s.ok) state.SkipWithError("scene did not load");
    rb::OffscreenTarget target(1280, 720, rb::PictureLibrary::shared());
    s.host->render().buildDrawList();
    for (auto _ : state) target.draw(s.host->render().drawList());
}

BENCHMARK_CAPTURE(BM_BuildFrameList, Level1, "Level1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuildFrameList, Demo, "Demo")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawFrameSoftware, Level1, "Level1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawFrameSoftware, Demo, "Demo")->Unit(benchmark::kMillisecond);

}  // namespace
