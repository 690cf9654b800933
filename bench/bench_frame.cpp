// The cost of drawing one frame of a real scene at 1280 x 720: building the
// draw list from the scene, and drawing it with SDL's software renderer (the
// path of `sim --screenshot`; a window's GPU renderer is faster).
#include <benchmark/benchmark.h>

#include "app/game_host.h"
#include "platform/input/input.h"
#include "platform/input/input_event.h"
#include "platform/render/picture_library.h"
#include "platform/render/render_system.h"
#include "platform/sdl/offscreen_target.h"

namespace {

// What is on screen: the level at rest, mid-aim (the dots and the drawn bow),
// or an arrow in flight (its trail).
enum class Moment { Rest, Aiming, Flight };

void pointer(rb::GameHost& host, rb::InputEvent::Kind kind, rb::Vec2 window) {
    rb::InputEvent e;
    e.kind = kind;
    e.pos = window;
    host.input().queue(e);
}

struct Scene {
    explicit Scene(const char* name, Moment moment = Moment::Rest) {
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
        if (moment != Moment::Rest) {
            // A full-strength pull along the level, from the middle of the screen.
            using Kind = rb::InputEvent::Kind;
            pointer(*host, Kind::PointerDown, {640, 360});
            host->runtime().runFrame(1.0f / 60);
            for (int i = 0; i < 3; ++i) {
                pointer(*host, Kind::PointerMove, {380, 366});
                host->runtime().runFrame(1.0f / 60);
            }
            if (moment == Moment::Flight) {
                pointer(*host, Kind::PointerUp, {380, 366});
                for (int i = 0; i < 12; ++i) host->runtime().runFrame(1.0f / 60);
            }
        }
        host->render().drawingEnabled = true;
    }
    rb::ManualWallClock wall;
    rb::ManualDeviceClock device;
    std::unique_ptr<rb::GameHost> host;
    bool ok = false;
};

void BM_BuildFrameList(benchmark::State& state, const char* scene, Moment moment) {
    Scene s(scene, moment);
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

BENCHMARK_CAPTURE(BM_BuildFrameList, Level1, "Level1", Moment::Rest)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuildFrameList, Level1Aiming, "Level1", Moment::Aiming)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuildFrameList, Level1Flight, "Level1", Moment::Flight)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuildFrameList, Demo, "Demo", Moment::Rest)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawFrameSoftware, Level1, "Level1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawFrameSoftware, Demo, "Demo")->Unit(benchmark::kMillisecond);

}  // namespace
