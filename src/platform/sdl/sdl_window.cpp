/*
 * Owns SDL's video subsystem, one window and its renderer, and turns SDL's event queue into
 * InputEvents. Opening has two steps, the window and then the renderer, and open() does both. Each
 * pollEvents() drains the queue through translate(), then compares the drawable size with the last
 * one reported. The held mouse button and fingers are remembered between polls, so that a release
 * is reported only for something that is down.
 */
#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/sdl/sdl_log.h"

namespace rb {
namespace {

// The names the game's key tests use; other keys are not reported.
std::string keyName(SDL_Keycode k) {
    // SDL's letter keycodes are consecutive lower-case characters, so the offset from SDLK_a picks
    // the capital: SDLK_c gives "C".
    if (k >= SDLK_a && k <= SDLK_z) return std::string(1, static_cast<char>('A' + (k - SDLK_a)));
    if (k >= SDLK_0 && k <= SDLK_9) return std::string(1, static_cast<char>('0' + (k - SDLK_0)));
    // The keypad codes run from 1 to 9 with 0 after the 9, so 0 cannot join this range and has its
    // own case below.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
        return std::string(1, static_cast<char>('1' + (k - SDLK_KP_1)));
    switch (k) {
        case SDLK_KP_0:
            return "0";
        case SDLK_ESCAPE:
            return "Escape";
        case SDLK_F11:
            return "F11";
        case SDLK_SPACE:
            return "Space";
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return "Return";
        case SDLK_BACKSPACE:
            return "Backspace";
        // The empty name makes translate() drop the key.
        default:
            return {};
    }
}

// Successive moves of one pointer within a poll collapse into the last.
void pushMove(std::vector<InputEvent>& out, size_t firstNew, InputEvent e) {
    // Only the newest event is compared, so the order of different events survives: move, press,
    // move stays three events. The check against firstNew keeps the merge away from events that
    // were in the vector before this poll.
    if (out.size() > firstNew && out.back().kind == e.kind && out.back().id == e.id) {
        out.back().pos = e.pos;
        return;
    }
    out.push_back(std::move(e));
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const SdlWindowOptions& options, std::string& error) {
    auto w = openWithoutRenderer(options, error);
    // Returning nullptr destroys w, which closes the window again if only the renderer failed.
    if (!w || !w->createRenderer(error)) return nullptr;
    return w;
}

std::unique_ptr<SdlWindow> SdlWindow::openWithoutRenderer(const SdlWindowOptions& options,
                                                          std::string& error) {
    // The object exists before anything is opened, so an early return runs the destructor, which
    // undoes just the steps that succeeded. The constructor is private, which rules out
    // make_unique.
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    // The mouse is the pointer and touches are touches; neither is mirrored
    // into the other (synthetic events are also filtered in translate).
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also arrives as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Nothing here talks to the graphics API behind SDL's back, so SDL may
    // batch even when SDL_RENDER_DRIVER picks a driver.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // SDL counts the starts of a subsystem, so the destructor may quit it only if this start
    // succeeded.
    w->videoReady_ = true;

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(1, options.width), std::max(1, options.height), flags);
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, 320, 180);
    w->vsync_ = options.vsync;
    // The opening size counts as reported, so the first poll sends a Resize only if the size has
    // changed since. A caller learns the first size from drawableSize().
    w->reported_ = w->drawableSize();
    return w;
}

bool SdlWindow::createRenderer(std::string& error) {
    // A repeated call keeps the existing renderer.
    if (renderer_) return true;
    // Vsync is asked of the accelerated renderer only; the software one below is made without it.
    const Uint32 vsync = vsync_ ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!renderer_) {
        // Logged before the second attempt, because a failure there would replace SDL's error
        // text.
        sdlLog(std::string("no accelerated renderer (") + SDL_GetError() +
               "); drawing in software");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.name) rendererName_ = info.name;
    return true;
}

SdlWindow::~SdlWindow() {
    // Taken down in reverse order of creation: the renderer draws into the window, and both need
    // the video subsystem. The checks matter because opening may have stopped after any step.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoReady_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize SdlWindow::drawableSize() const {
    PixelSize s;
    // The renderer's output size comes first, as that is what gets drawn to. Before there is a
    // renderer, or if the query fails, the window's size in pixels stands in.
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &s.width, &s.height) == 0) return s;
    if (window_) SDL_GetWindowSizeInPixels(window_, &s.width, &s.height);
    return s;
}

void SdlWindow::present() {
    // Needs createRenderer() to have succeeded.
    SDL_RenderPresent(renderer_);
}

bool SdlWindow::headless() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    // A std::string must not be built from null, so a missing driver becomes the empty name, which
    // also counts as headless.
    const std::string name = driver ? driver : "";
    return name == "offscreen" || name == "dummy" || name.empty();
}

bool SdlWindow::fullscreen() const {
    // SDL's desktop flag contains the bit of plain SDL_WINDOW_FULLSCREEN, so either kind of
    // fullscreen gives true.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::toggleFullscreen() {
    if (SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        sdlLog(std::string("cannot switch fullscreen: ") + SDL_GetError());
}

Vec2 SdlWindow::windowToPixels(float x, float y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const PixelSize d = drawableSize();
    // Mouse positions come in window points. With a window 1280 points wide and a drawable 2560
    // pixels wide, x = 100 becomes 200. A window size of 0 leaves the position unscaled.
    const float sx = ww > 0 ? float(d.width) / float(ww) : 1.0f;
    const float sy = wh > 0 ? float(d.height) / float(wh) : 1.0f;
    return {x * sx, y * sy};
}

void SdlWindow::pollEvents(std::vector<InputEvent>& out) {
    pollStart_ = out.size();
    SDL_Event e;
    while (SDL_PollEvent(&e)) translate(e, out);
    // Asked every frame: a fullscreen switch can change the drawable after
    // the window events that announced it have been read.
    reportSize(out);
}

void SdlWindow::reportSize(std::vector<InputEvent>& out) {
    const PixelSize now = drawableSize();
    // An empty size is skipped and reported_ keeps the last usable one, so a window that returns
    // to its former size sends no Resize.
    if (now == reported_ || now.width <= 0 || now.height <= 0) return;
    reported_ = now;
    out.push_back({InputEvent::Kind::Resize, {float(now.width), float(now.height)}, 0, {}});
}

// A press that loses the window (focus taken away mid-drag) would otherwise
// stay held for ever.
void SdlWindow::releaseAll(std::vector<InputEvent>& out) {
    if (pointerDown_) {
        pointerDown_ = false;
        out.push_back({InputEvent::Kind::PointerUp, pointer_, 0, {}});
    }
    // No event brings a position here, so the last known one is sent. Once the map is cleared, a
    // late SDL_FINGERUP finds nothing and sends no second TouchUp.
    for (const auto& [id, pos] : fingers_) out.push_back({InputEvent::Kind::TouchUp, pos, id, {}});
    fingers_.clear();
}

void SdlWindow::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    using Kind = InputEvent::Kind;
    switch (e.type) {
        case SDL_QUIT:
            out.push_back({Kind::Quit, {}, 0, {}});
            break;
        case SDL_WINDOWEVENT: {
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseAll(out);
            reportSize(out);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // Stored even when the event is dropped below, so that releaseAll() has the latest
            // position.
            pointer_ = windowToPixels(float(e.button.x), float(e.button.y));
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (down == pointerDown_) break;  // an up after releaseAll, or a doubled down
            pointerDown_ = down;
            out.push_back({down ? Kind::PointerDown : Kind::PointerUp, pointer_, 0, {}});
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            pointer_ = windowToPixels(float(e.motion.x), float(e.motion.y));
            pushMove(out, pollStart_, {Kind::PointerMove, pointer_, 0, {}});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            const PixelSize d = drawableSize();
            // SDL gives finger positions as fractions of the window, so they scale by the drawable
            // size directly and not through windowToPixels(): 0.5 on a drawable 1920 wide is 960.
            const Vec2 pos{e.tfinger.x * float(d.width), e.tfinger.y * float(d.height)};
            const long long id = static_cast<long long>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                fingers_[id] = pos;
                out.push_back({Kind::TouchDown, pos, id, {}});
            } else if (e.type == SDL_FINGERUP) {
                // erase() returns how many entries went, so an up for a finger that is not held
                // gives 0 and sends nothing.
                if (fingers_.erase(id)) out.push_back({Kind::TouchUp, pos, id, {}});
            } else if (const auto it = fingers_.find(id); it != fingers_.end()) {
                it->second = pos;
                pushMove(out, pollStart_, {Kind::TouchMove, pos, id, {}});
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // Turning the wheel towards the user (or to the right) moves on.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            // SDL counts turning away from the user as positive, hence the minus: one notch
            // towards the user has preciseY = -1 and gives 1. Both axes end up in one number, and
            // a sum of 0 is not sent.
            const float notches = (e.wheel.preciseX - e.wheel.preciseY) * flip;
            if (notches != 0) out.push_back({Kind::Wheel, {notches, 0}, 0, {}});
            break;
        }
        case SDL_KEYDOWN: {
            // Repeats of a held key are dropped, so holding F11 toggles fullscreen once.
            if (e.key.repeat) break;
            std::string name = keyName(e.key.keysym.sym);
            if (name.empty()) break;
            if (e.key.keysym.sym == SDLK_F11) toggleFullscreen();
            out.push_back({Kind::Key, {}, 0, std::move(name)});
            break;
        }
        default:
            break;
    }
}

}  // namespace rb
