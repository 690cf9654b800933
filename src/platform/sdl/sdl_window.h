#pragma once
// The game's window: a resizable, high-DPI aware SDL window with its
// renderer, and the translation of SDL's events into InputEvents. Positions
// are in drawable pixels, the same space the DrawList is built in.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/input_event.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace rb {

struct SdlWindowOptions {
    std::string title = "Ravelbrook";
    int width = 1280;  // in screen points; the drawable may be larger on high-DPI screens
    int height = 720;
    bool fullscreen = false;  // desktop fullscreen
    bool vsync = true;
};

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

class SdlWindow {
public:
    // nullptr (and `error` says why) when there is no display or no renderer.
    static std::unique_ptr<SdlWindow> open(const SdlWindowOptions& options, std::string& error);
    // The window without its renderer yet: making the renderer loads the GL
    // driver, the longest step of start-up, and other work can go on meanwhile.
    static std::unique_ptr<SdlWindow> openWithoutRenderer(const SdlWindowOptions& options,
                                                          std::string& error);
    // False (and `error` says why) when no renderer could be made, not even in software.
    bool createRenderer(std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Appends the events that arrived since the last call, and a Resize
    // whenever the drawable size changed since the last one reported. F11
    // also toggles fullscreen here.
    void pollEvents(std::vector<InputEvent>& out);
    PixelSize drawableSize() const;
    void present();
    void toggleFullscreen();
    bool fullscreen() const;
    // Whether SDL opened it on a video driver that shows nothing (offscreen, dummy).
    bool headless() const;
    // The SDL renderer's name ("opengl", "software", ...).
    const std::string& rendererName() const { return rendererName_; }

    SDL_Window* sdlWindow() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }

private:
    SdlWindow() = default;
    void translate(const SDL_Event& e, std::vector<InputEvent>& out);
    Vec2 windowToPixels(float x, float y) const;
    void releaseAll(std::vector<InputEvent>& out);
    // A Resize event when the drawable size differs from the last one reported.
    void reportSize(std::vector<InputEvent>& out);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoReady_ = false;
    bool vsync_ = true;
    std::string rendererName_;
    PixelSize reported_;
    bool pointerDown_ = false;
    Vec2 pointer_;
    std::map<long long, Vec2> fingers_;  // held, with their last positions
    size_t pollStart_ = 0;
};

}  // namespace rb
