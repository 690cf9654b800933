// Building one frame's draw list: a busy level of 400 sprites and 20 world
// texts seen by the main camera at 1280 x 720.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/clocks.h"
#include "platform/core/component_types.h"
#include "platform/core/runtime.h"
#include "platform/prefs/pref_store.h"
#include "platform/render/camera.h"
#include "platform/render/render_components.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

namespace {

// Times repeated draw-list builds over a scene that is set up once and never stepped, so the loop
// measures a rebuild of unchanged content. The store and clocks are handed to the runtime by
// pointer and the render system is built on the runtime, so their declaration order matters:
// locals are destroyed in reverse, users first. The size of the last list is reported as a
// counter.
void BM_BuildDrawList(benchmark::State& state) {
    rb::PrefStore prefs;
    rb::ManualWallClock wall;
    rb::ManualDeviceClock device;
    rb::RuntimeConfig config;
    config.prefs = &prefs;
    config.wallClock = &wall;
    config.deviceClock = &device;
    config.screenWidth = 1280;
    config.screenHeight = 720;
    rb::Runtime runtime(config);
    runtime.log().echoToStderr = false;
    rb::registerRenderComponents(rb::ComponentTypes::shared());
    rb::RenderSystem render(runtime);
    render.drawingEnabled = true;

    // These pictures go in under the names the parts look up below, so the scene needs no picture
    // files.
    rb::PictureLibrary& lib = rb::PictureLibrary::shared();
    lib.add("BenchBody", rb::Image(64, 128));
    lib.add("BenchTile", rb::Image(100, 100));
    rb::GameObject& camera = runtime.createObject("Main Camera");
    camera.transform().setPosition({0, 0, -10});
    camera.addComponent<rb::Camera>();

    // 40 figures of 10 parts each; every tenth part is a tiled stretch of ground.
    int made = 0;
    for (int f = 0; f < 40; ++f) {
        rb::GameObject& figure = runtime.createObject("Figure" + std::to_string(f));
        figure.transform().setPosition({-22.0f + f * 1.1f, -8.0f + (f % 7) * 2.5f, 0});
        // Odd figures are mirrored in x, so their parts' offsets and rotations pass through a
        // negative parent scale.
        if (f % 2) figure.transform().setLocalScale({-1, 1, 1});
        for (int p = 0; p < 10; ++p, ++made) {
            rb::GameObject& part = runtime.createObject("Part", &figure.transform());
            part.transform().setLocalPosition({0.1f * p, 0.3f * p, 0});
            part.transform().setLocalEulerAngles({0, 0, 9.0f * p});
            auto& s = part.addComponent<rb::SpriteRenderer>();
            // Orders run from -2 to 2 and change from part to part: made = 0, 1, 2, 3, 4 gives -2,
            // 0, 2, -1, 1, then repeats.
            s.sortingOrder = (made * 7) % 5 - 2;
            if (p == 9) {
                s.picture = rb::Picture("BenchTile");
                s.drawMode = rb::SpriteDrawMode::Tiled;
                s.size = {3, 1};
            } else {
                s.picture = rb::Picture("BenchBody");
            }
        }
    }
    for (int i = 0; i < 20; ++i) {
        rb::GameObject& label = runtime.createObject("Label" + std::to_string(i));
        label.transform().setPosition({-20.0f + i * 2, 10, 0});
        auto& t = label.addComponent<rb::TextMesh>();
        t.text = "+" + std::to_string(i * 10);
        // One above the highest sprite order, 2.
        t.sortingOrder = 3;
    }

    // An untimed build first, so one-time work stays out of the figures.
    render.buildDrawList();
    for (auto _ : state) {
        render.buildDrawList();
        benchmark::DoNotOptimize(render.drawList().commands().data());
    }
    state.counters["commands"] = static_cast<double>(render.drawList().commands().size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
