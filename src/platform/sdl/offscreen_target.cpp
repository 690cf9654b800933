/*
 * Owns a surface in memory, a software renderer that draws into it, and the SdlRenderer that turns
 * draw lists into SDL calls. Construction stops at the first failure, leaving error_ set and
 * renderer_ null, which ok reports. Drawing writes to the surface, and pixels copies it out
 * without going through the renderer.
 */
#include "platform/sdl/offscreen_target.h"

#include <SDL.h>

#include <cstring>

#include "platform/sdl/png_file.h"
#include "platform/sdl/sdl_renderer.h"

namespace rb {

// The software renderer draws into a plain surface and needs neither
// SDL_Init nor a video driver, so this works with no display at all.
OffscreenTarget::OffscreenTarget(int width, int height, const PictureLibrary& pictures)
    : width_(width), height_(height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        error_ = "offscreen size " + std::to_string(width) + "x" + std::to_string(height) +
                 " is not between 1 and 16384";
        return;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = std::string("cannot create an offscreen renderer: ") + SDL_GetError();
        return;
    }
    drawer_ = std::make_unique<SdlRenderer>(renderer_, pictures);
}

OffscreenTarget::~OffscreenTarget() {
    // Reset by hand because members are destroyed only after this body, when the SDL renderer
    // would be gone. The surface goes last, as the renderer draws into it.
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenTarget::draw(const DrawList& list) {
    if (!drawer_) return;
    drawer_->draw(list);
    // SDL may hold back draw commands; pixels reads the surface directly and would miss those not
    // yet carried out.
    SDL_RenderFlush(renderer_);
}

Image OffscreenTarget::pixels() const {
    Image out;
    pixels(out);
    return out;
}

void OffscreenTarget::pixels(Image& out) const {
    if (!surface_) {
        out = Image();
        return;
    }
    out.width = width_;
    out.height = height_;
    out.rgba.resize(static_cast<size_t>(width_) * height_ * 4);
    const auto* src = static_cast<const std::uint8_t*>(surface_->pixels);
    // Copied row by row because the surface's pitch may be larger than width times 4, while the
    // image's rows are packed.
    for (int y = 0; y < height_; ++y)
        std::memcpy(out.at(0, y), src + static_cast<size_t>(y) * surface_->pitch,
                    static_cast<size_t>(width_) * 4);
}

bool OffscreenTarget::renderPng(const DrawList& list, const std::string& path) {
    if (!ok()) return false;
    return savePng(render(list), path);
}

}  // namespace rb
