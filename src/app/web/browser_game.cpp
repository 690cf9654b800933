/*
 * Builds the window, host, renderer and sound for a browser page, connects the platform's
 * process-wide handlers to them, and then runs the game one frame per call. start() has to succeed
 * before frame() or save() is used, because both reach into the parts it made without checking
 * them. A frame goes from input to a game step, drawing, screenshots and presenting, and ends by
 * copying the store on if it was written. The saved count shared by the saving methods tells
 * whether the browser's storage is behind.
 */
#include "app/web/browser_game.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "art/game_sounds.h"
#include "game/shared_words.h"
#include "level/MusicPlayer.h"
#include "platform/audio/audio_source.h"
#include "platform/device/link_opener.h"
#include "platform/device/screen_capture.h"
#include "platform/device/share_sheet.h"
#include "platform/input/input.h"
#include "platform/render/picture_library.h"
#include "platform/render/render_system.h"
#include "platform/sdl/png_file.h"
#include "platform/sdl/screen_capture.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_clipboard.h"
#include "platform/sdl/sdl_link.h"
#include "platform/sdl/sdl_log.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/web/browser_page.h"
#include "platform/web/lasting_files.h"

namespace rb {

namespace {

// Screenshots are made in memory and handed to the player as downloads.
constexpr const char* kCaptureFolder = "/tmp/screenshots";

}  // namespace

std::unique_ptr<BrowserGame> BrowserGame::start(const std::string& dataDir, bool lasting,
                                                const std::string& scene, std::string& error) {
    // Each early return below destroys a half-built game, so the destructor has to cope with parts
    // that are still null.
    std::unique_ptr<BrowserGame> game(new BrowserGame());
    SdlWindowOptions options;
    options.vsync = false;  // the animation frames are paced to the screen already
    game->window_ = SdlWindow::open(options, error);
    if (!game->window_) return nullptr;
    const PixelSize size = game->window_->drawableSize();
    GameHostOptions hostOptions;
    hostOptions.dataDir = dataDir;
    hostOptions.screenWidth = size.width;
    hostOptions.screenHeight = size.height;
    game->host_ = std::make_unique<GameHost>(hostOptions);
    game->lasting_ = lasting;
    GameHost& host = *game->host_;
    // A player is there to close the ads, and the SDK answers once a frame.
    host.ads().settings().playerCloses = true;
    host.ads().settings().settleEachFrame = false;
    Runtime& rt = host.runtime();
    host.render().drawingEnabled = true;
    // Members are destroyed in reverse order of declaration, so the renderer goes before the
    // window whose SDL renderer it was given.
    game->renderer_ =
        std::make_unique<SdlRenderer>(game->window_->sdlRenderer(), PictureLibrary::shared());
    game->audio_ = std::make_unique<SdlAudio>();
    AudioSource::setOutput(game->audio_.get());
    web::BrowserPage::startSoundOnFirstTouch();
    MusicPlayer::setMaker(sharedActMusic);
    setSdlLogSink([&rt](std::string_view line) { rt.log().warn("sdl: " + std::string(line)); });
    LinkOpener::setHandler(openUrlWithSystem);
    ShareSheet::setClipboard(copyToClipboard);
    std::error_code ec;
    std::filesystem::create_directories(kCaptureFolder, ec);
    ScreenCapture::setFolder(kCaptureFolder);
    // Only notes the path and reports success at once. frame() reads the pixels later, so a failed
    // write shows up in the log and not here.
    ScreenCapture::setHandler([g = game.get()](const std::string& path, int, std::string&) {
        g->captures_.push_back(path);  // taken once the frame is drawn
        return true;
    });
    // The page may be closed at any moment after it is hidden.
    web::BrowserPage::onHidden([g = game.get()] { g->save(); });

    // An empty name means the main menu. Loading comes last, so that sound, music and the other
    // handlers are in place before the scene's objects run.
    if (!rt.loadSceneNow(scene.empty() ? std::string(scenes::MainMenu) : scene, &error))
        return nullptr;
    return game;
}

// The handlers hold raw pointers or references to this game and its parts. They are cleared in the
// body, which runs before the members are destroyed.
BrowserGame::~BrowserGame() {
    web::BrowserPage::onHidden(nullptr);
    setSdlLogSink(nullptr);
    MusicPlayer::setMaker(nullptr);
    if (audio_) audio_->stopLoop();
    AudioSource::setOutput(nullptr);
    LinkOpener::setHandler(nullptr);
    ShareSheet::setClipboard(nullptr);
    ScreenCapture::setHandler(nullptr);
}

bool BrowserGame::frame() {
    Runtime& rt = host_->runtime();
    events_.clear();
    window_->pollEvents(events_);
    for (const InputEvent& e : events_) {
        if (e.kind == InputEvent::Kind::Resize)
            rt.setScreenSize(static_cast<int>(e.pos.x), static_cast<int>(e.pos.y));
        if (e.kind != InputEvent::Kind::Quit) host_->input().queue(e);
    }
    // A steady clock cannot jump when the system time is changed. The first frame has no
    // predecessor (lastMs_ is -1) and counts as 1/60 s; after 30 s away the next step is 0.1 s,
    // not 30.
    const double now = std::chrono::duration<double, std::milli>(
                           std::chrono::steady_clock::now().time_since_epoch())
                           .count();
    // A page that comes back after a while must not fire a burst of steps.
    const float dt =
        lastMs_ < 0 ? 1.0f / 60 : std::min(0.1f, static_cast<float>((now - lastMs_) / 1000.0));
    lastMs_ = now;
    rt.runFrame(dt);
    renderer_->draw(host_->render().drawList());
    // Has to stand between draw() and present(): SDL does not promise the drawn pixels after
    // presenting. One failed screenshot does not hold up the others.
    for (const std::string& path : captures_) {
        std::string why;
        if (!savePng(captureWindow(*window_), path, &why)) {
            rt.log().warn("Screenshot " + path + " not saved: " + why);
            continue;
        }
        web::BrowserPage::offerDownload(path, std::filesystem::path(path).filename().string());
    }
    captures_.clear();
    window_->present();
    if (!firstFrameShown_) {
        firstFrameShown_ = true;
        web::BrowserPage::firstFrameShown();
    }
    keepWhatWasSaved();
    return !rt.quitRequested();
}

// Each transaction the store writes is copied on to the browser's storage.
void BrowserGame::keepWhatWasSaved() {
    const std::uint64_t saved = host_->prefs().savedCount();
    // Runs at each frame, so the usual case costs one comparison. Several writes within a frame
    // lead to a single copy.
    if (saved == savedCount_) return;
    savedCount_ = saved;
    if (lasting_) web::LastingFiles::save();
}

void BrowserGame::save() {
    // Flushing first puts pending changes into the file that is then copied. Taking the count
    // afterwards keeps the next frame from copying the same state again.
    host_->prefs().flush();
    savedCount_ = host_->prefs().savedCount();
    if (lasting_) web::LastingFiles::save();
}

}  // namespace rb
