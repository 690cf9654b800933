#include "platform/sdl/screen_capture.h"

#include <SDL.h>

#include <string>

#include "platform/sdl/sdl_log.h"
#include "platform/sdl/sdl_window.h"

namespace rb {

Image captureWindow(SdlWindow& window) {
    return readRendererPixels(window.sdlRenderer());
}

Image readRendererPixels(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0)
        return {};
    Image image(w, h);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), w * 4) !=
        0) {
        sdlLog(std::string("cannot read the frame: ") + SDL_GetError());
        return {};
    }
    // A window's back buffer may carry any alpha; a capture is a picture of
    // what was seen.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace rb
