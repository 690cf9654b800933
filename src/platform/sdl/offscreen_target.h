#pragma once
// Draws DrawLists into memory with SDL's software renderer: no display, no
// video driver. Screenshots of headless runs and the renderer's tests use it.
#include <memory>
#include <string>

#include "platform/render/draw_list.h"
#include "platform/render/image.h"
#include "platform/render/picture_library.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace rb {

class SdlRenderer;

class OffscreenTarget {
public:
    OffscreenTarget(int width, int height,
                    const PictureLibrary& pictures = PictureLibrary::shared());
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws the list stretched to this target's size.
    void draw(const DrawList& list);
    // What was drawn last; an empty image when the target is not ok.
    Image pixels() const;
    void pixels(Image& out) const;  // reuses out's buffer
    Image render(const DrawList& list) {
        draw(list);
        return pixels();
    }
    // draw + a PNG file; false when either fails.
    bool renderPng(const DrawList& list, const std::string& path);

    // The textures and text caches live here, across frames.
    SdlRenderer* renderer() { return drawer_.get(); }

private:
    int width_, height_;
    std::string error_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
};

}  // namespace rb
