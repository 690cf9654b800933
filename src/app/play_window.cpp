#include "app/play_window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>

#include "app/command_line.h"
#include "app/game_host.h"
#include "art/game_sounds.h"
#include "game/shared_words.h"
#include "level/MusicPlayer.h"
#include "platform/audio/audio_source.h"
#include "platform/device/app_config.h"
#include "platform/device/link_opener.h"
#include "platform/device/screen_capture.h"
#include "platform/device/share_sheet.h"
#include "platform/input/input.h"
#include "platform/render/picture_library.h"
#include "platform/render/render_system.h"
#include "platform/sdl/offscreen_target.h"
#include "platform/sdl/png_file.h"
#include "platform/sdl/screen_capture.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_clipboard.h"
#include "platform/sdl/sdl_link.h"
#include "platform/sdl/sdl_log.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/text_cache.h"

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

// The game of a window, built and with its first scene loaded.
struct StartedGame {
    std::unique_ptr<GameHost> host;
    bool loaded = false;
    std::string error;
    std::unique_ptr<PreparedTexts> texts;  // of the first frame
};

// Everything of the game that needs no window: the host, the window's
// handlers for links, shared texts and screenshots, the first scene and its
// first frame, with that frame's pictures read and its texts rendered.
StartedGame startGame(const std::string& scene, const std::string& dataDir, bool verbose,
                      PixelSize size, std::vector<std::string>& captures) {
    StartedGame out;
    // The user's settings count in the window (the ads SDK reads them as the host starts).
    AppConfig::shared().setSources({}, AppConfig::defaultUserFile());
    GameHostOptions options;
    options.dataDir = dataDir;
    options.verbose = verbose;
    options.screenWidth = size.width;
    options.screenHeight = size.height;
    out.host = std::make_unique<GameHost>(options);
    GameHost& host = *out.host;
    // A player is there to close the ads, and the SDK's answers come as they come.
    host.ads().settings().playerCloses = true;
    host.ads().settings().settleEachFrame = false;
    host.render().drawingEnabled = true;
    // In the window, links open in the browser, shared texts go to the
    // clipboard and screenshots are the window's frame, in the pictures folder.
    LinkOpener::setHandler(openUrlWithSystem);
    ShareSheet::setClipboard(copyToClipboard);
    const std::string pictures = ScreenCapture::picturesFolder();
    ScreenCapture::setFolder(pictures.empty() ? dataDir : pictures);
    ScreenCapture::setHandler([&captures](const std::string& path, int, std::string&) {
        captures.push_back(path);  // taken once the frame is drawn
        return true;
    });
    const std::string start = scene.empty() ? std::string(scenes::MainMenu) : scene;
    const auto loading = std::chrono::steady_clock::now();
    out.loaded = host.runtime().loadSceneNow(start, &out.error);
    if (!out.loaded) return out;
    const auto now = std::chrono::steady_clock::now();
    host.runtime().runFrame(std::min(0.1f, std::chrono::duration<float>(now - loading).count()));
    const DrawList& list = host.render().drawList();
    for (const DrawCommand& c : list.commands())
        if (c.kind == DrawCommand::Kind::Quad && list.quad(c.index).picture >= 0)
            PictureLibrary::shared().pixels(list.quad(c.index).picture);
    out.texts = SdlRenderer::prepareTexts(list, size.width, size.height);
    return out;
}

}  // namespace

int runPlayWindow(const std::string& scene, const std::string& dataDir, bool verbose,
                  bool exitAfterFirstFrame) {
    if (noDisplay()) return noDisplayMessage();
    std::string error;
    auto window = SdlWindow::openWithoutRenderer({}, error);
    if (!window) {
        std::fprintf(stderr, "ravelbrook: cannot open a window: %s\n", error.c_str());
        return 1;
    }
    if (!envSet("SDL_VIDEODRIVER") && window->headless()) return noDisplayMessage();
    const PixelSize size = window->drawableSize();
    // The first scene's sounds and music are heard from its first callbacks on.
    SdlAudio audio;
    AudioSource::setOutput(&audio);
    // Music is made the first time its act is played, and kept.
    MusicPlayer::setMaker(sharedActMusic);
    std::vector<std::string> captures;
    auto leave = [&] {
        setSdlLogSink(nullptr);
        MusicPlayer::setMaker(nullptr);
        AudioSource::setOutput(nullptr);
        LinkOpener::setHandler(nullptr);
        ShareSheet::setClipboard(nullptr);
        ScreenCapture::setHandler(nullptr);
    };

    // Making the renderer loads the GL driver, most of start-up: meanwhile a
    // worker builds the game and runs its first frame. Nothing there touches
    // SDL's video or the renderer; until the worker is done, the game is its alone.
    auto starting = std::async(std::launch::async,
                               [&] { return startGame(scene, dataDir, verbose, size, captures); });
    const bool drawable = window->createRenderer(error);
    StartedGame game = starting.get();
    if (!drawable || !game.loaded) {
        std::fprintf(stderr, drawable ? "%s\n" : "ravelbrook: cannot open a window: %s\n",
                     drawable ? game.error.c_str() : error.c_str());
        leave();
        return drawable ? 2 : 1;
    }
    SdlRenderer renderer(window->sdlRenderer(), PictureLibrary::shared(), std::move(game.texts));
    GameHost& host = *game.host;
    Runtime& rt = host.runtime();
    // The back end's diagnostics join the debug log (and its file) from here on.
    setSdlLogSink([&rt](std::string_view line) { rt.log().warn("sdl: " + std::string(line)); });

    // Each turn draws the frame run last (the first one by the worker), then
    // reads the events and runs the next.
    std::vector<InputEvent> events;
    auto last = std::chrono::steady_clock::now();
    bool running = true;
    for (;;) {
        renderer.draw(host.render().drawList());
        for (const std::string& path : captures) {
            std::string why;
            if (!savePng(captureWindow(*window), path, &why))
                rt.log().warn("Screenshot " + path + " not saved: " + why);
        }
        captures.clear();
        window->present();
        if (exitAfterFirstFrame) {
            std::printf("first frame\n");
            std::fflush(stdout);
            break;
        }
        if (!running || rt.quitRequested()) break;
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
    }
    MusicPlayer::setMaker(nullptr);
    audio.stopLoop();
    leave();
    if (!host.saveProgress(error)) {
        std::fprintf(stderr, "ravelbrook: %s\n", error.c_str());
        return kExitNotSaved;
    }
    return 0;
}

bool saveScreenshot(GameHost& host, const std::string& path, int width, int height,
                    std::string* why) {
    RenderSystem& render = host.render();
    render.drawingEnabled = true;
    render.buildDrawList();
    OffscreenTarget target(width > 0 ? width : 1280, height > 0 ? height : 720);
    if (!target.ok()) {
        if (why) *why = "cannot make an offscreen frame";
        return false;
    }
    return savePng(target.render(render.drawList()), path, why);
}

}  // namespace rb
