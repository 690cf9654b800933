#include "app/play_window.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/field_path.h"
#include "app/game_host.h"
#include "app/scenario_runner.h"
#include "game/shared_words.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/picture_library.h"
#include "platform/render/render_system.h"
#include "platform/sdl/offscreen_target.h"
#include "platform/sdl/png_file.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_log.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_mapping.h"
#include "platform/ui/ui_system.h"

namespace rb {

namespace {

bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// Without a display SDL falls back to drawing offscreen, invisibly and at
// full speed; a player is better served by being told.
bool noDisplay() {
    return !envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY") && !envSet("SDL_VIDEODRIVER");
}

int noDisplayMessage() {
    std::fprintf(stderr,
                 "ravelbrook play: no display (DISPLAY is not set): start it from a desktop "
                 "session with scripts/play.sh, or without a screen under xvfb-run "
                 "(xvfb-run -a build/src/ravelbrook play)\n");
    return 1;
}

}  // namespace

int runPlayWindow(const std::string& scene, const std::string& dataDir, bool verbose) {
    if (noDisplay()) return noDisplayMessage();
    std::string error;
    auto window = SdlWindow::open({}, error);
    if (!window) {
        std::fprintf(stderr, "ravelbrook: cannot open a window: %s\n", error.c_str());
        return 1;
    }
    if (!envSet("SDL_VIDEODRIVER") && window->headless()) return noDisplayMessage();
    const PixelSize size = window->drawableSize();
    GameHostOptions options;
    options.dataDir = dataDir;
    options.verbose = verbose;
    options.screenWidth = size.width;
    options.screenHeight = size.height;
    GameHost host(options);
    Runtime& rt = host.runtime();
    host.render().drawingEnabled = true;
    SdlRenderer renderer(window->sdlRenderer(), PictureLibrary::shared());
    SdlAudio audio;
    AudioSource::setOutput(&audio);
    // The back end's diagnostics join the debug log (and its file) from here on.
    setSdlLogSink([&rt](std::string_view line) { rt.log().warn("sdl: " + std::string(line)); });

    const std::string start = scene.empty() ? std::string(scenes::MainMenu) : scene;
    if (!rt.loadSceneNow(start, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        setSdlLogSink(nullptr);
        AudioSource::setOutput(nullptr);
        return 2;
    }
    std::vector<InputEvent> events;
    auto last = std::chrono::steady_clock::now();
    bool running = true;
    while (running && !rt.quitRequested()) {
        events.clear();
        window->pollEvents(events);
        for (const InputEvent& e : events) {
            if (e.kind == InputEvent::Kind::Quit) running = false;
            if (e.kind == InputEvent::Kind::Resize)
                rt.setScreenSize(static_cast<int>(e.pos.x), static_cast<int>(e.pos.y));
            host.input().queue(e);
        }
        const auto now = std::chrono::steady_clock::now();
        // A stalled frame (a dragged window) must not fire a burst of steps.
        const float dt = std::min(0.1f, std::chrono::duration<float>(now - last).count());
        last = now;
        rt.runFrame(dt);
        renderer.draw(host.render().drawList());
        window->present();
    }
    setSdlLogSink(nullptr);
    AudioSource::setOutput(nullptr);
    return 0;
}

namespace {

// The reference canvas as it sits in the window, whatever the window's shape.
CanvasMapping referenceCanvas(GameHost& host) {
    const Runtime& rt = host.runtime();
    return CanvasMapping::fit({1920, 1080}, rt.screenWidth(), rt.screenHeight());
}

// Presses, moves and releases in reference-canvas pixels (origin top left).
void pointer(GameHost& host, InputEvent::Kind kind, Vec2 canvas) {
    InputEvent e;
    e.kind = kind;
    e.pos = referenceCanvas(host).referenceTopLeftToWindow(canvas);
    host.input().queue(e);
}

// A reference-canvas point (origin top left) where no widget takes the pointer.
Vec2 freePoint(GameHost& host) {
    const CanvasMapping m = referenceCanvas(host);
    for (int gy = 0; gy < 9; ++gy)
        for (int gx = 0; gx < 16; ++gx) {
            const Vec2 canvas{960.0f + (gx % 2 ? 1 : -1) * 60.0f * (gx / 2),
                              540.0f + (gy % 2 ? 1 : -1) * 60.0f * (gy / 2)};
            if (!host.ui().hitTest(m.canvasToScreen({canvas.x, 1080 - canvas.y}))) return canvas;
        }
    return {960, 540};
}

}  // namespace

void addPlatformScenarioCommands(GameHost& host, ScenarioRunner& runner) {
    auto lastPointer = std::make_shared<Vec2>(960.0f, 540.0f);
    auto number = [](const std::string& s) { return static_cast<float>(std::atof(s.c_str())); };
    // press X Y and move X Y: one pointer event at that point, then a frame.
    for (const auto& [name, kind] : {std::pair{"press", InputEvent::Kind::PointerDown},
                                     std::pair{"move", InputEvent::Kind::PointerMove}}) {
        runner.addCommand(name, [&host, &runner, lastPointer, number, kind = kind](
                                    const ScenarioCommand& c, std::string&) {
            *lastPointer = {number(c.words[0]), number(c.words[1])};
            pointer(host, kind, *lastPointer);
            runner.frame();
            return true;
        });
    }
    runner.addCommand("release",
                      [&host, &runner, lastPointer](const ScenarioCommand&, std::string&) {
                          pointer(host, InputEvent::Kind::PointerUp, *lastPointer);
                          runner.frame();
                          return true;
                      });
    // tap X Y: press and release in one frame, as a mouse click or a fast finger can.
    runner.addCommand(
        "tap", [&host, &runner, lastPointer, number](const ScenarioCommand& c, std::string&) {
            *lastPointer = {number(c.words[0]), number(c.words[1])};
            pointer(host, InputEvent::Kind::PointerDown, *lastPointer);
            pointer(host, InputEvent::Kind::PointerUp, *lastPointer);
            runner.frame();
            return true;
        });
    runner.addCommand("key", [&host, &runner](const ScenarioCommand& c, std::string&) {
        InputEvent e;
        e.kind = InputEvent::Kind::Key;
        e.key = c.rest;
        host.input().queue(e);
        runner.frame();
        return true;
    });
    runner.addCommand("click",
                      [&host, &runner, lastPointer](const ScenarioCommand& c, std::string& error) {
                          FieldPath path(host.runtime());
                          Object* target = path.target(c.rest, error);
                          if (!target) return false;
                          Button* button = dynamic_cast<Button*>(target);
                          if (auto* o = dynamic_cast<GameObject*>(target))
                              button = o->getComponent<Button>();
                          if (auto* comp = dynamic_cast<Component*>(target); comp && !button)
                              button = comp->gameObject().getComponent<Button>();
                          if (!button || !button->gameObject().activeInHierarchy()) {
                              error = "'" + c.rest + "' is not an active button";
                              return false;
                          }
                          const Vec2 centre = host.ui().findButtonCenter(*button);
                          *lastPointer = centre;
                          pointer(host, InputEvent::Kind::PointerDown, centre);
                          runner.frame();
                          pointer(host, InputEvent::Kind::PointerUp, centre);
                          runner.frame();
                          return true;
                      });
    runner.addCommand("aim", [&host, &runner, lastPointer, number](const ScenarioCommand& c,
                                                                   std::string& error) {
        // A drag whose angle atan2(-dy, -dx) is ANGLE and whose length gives
        // STRENGTH = (length - 1) / 5, in world units through the main camera.
        const Camera* cam = Camera::main();
        if (!cam) {
            error = "aim needs a camera in the scene";
            return false;
        }
        const float angle = number(c.words[0]) * kDegToRad;
        const float strength = number(c.words[1]);
        const float worldLength = strength * 5.0f + 1.0f;
        const float unitsPerCanvasPixel = referenceCanvas(host).scale / cam->view().pixelsPerUnit();
        const float pixels = worldLength / unitsPerCanvasPixel;
        const Vec2 start = freePoint(host);
        // World drag (dx, dy) = -(cos, sin) * length; canvas y grows downwards.
        const Vec2 end{start.x - std::cos(angle) * pixels, start.y + std::sin(angle) * pixels};
        pointer(host, InputEvent::Kind::PointerDown, start);
        runner.frame();
        for (int i = 0; i < 3; ++i) {
            pointer(host, InputEvent::Kind::PointerMove, end);
            runner.frame();
        }
        pointer(host, InputEvent::Kind::PointerUp, end);
        runner.frame();
        *lastPointer = end;
        return true;
    });
}

bool saveScreenshot(GameHost& host, const std::string& path, int width, int height) {
    RenderSystem& render = host.render();
    render.drawingEnabled = true;
    render.buildDrawList();
    OffscreenTarget target(width > 0 ? width : 1280, height > 0 ? height : 720);
    if (!target.ok()) return false;
    return savePng(target.render(render.drawList()), path);
}

}  // namespace rb
