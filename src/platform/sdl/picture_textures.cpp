/*
 * Keeps a table of textures indexed by picture id and compares each slot's version with the
 * library's on every get. A match returns the stored result at once; otherwise the pixels are
 * uploaded, into the existing texture if the size still fits. The renderer must still exist when
 * the textures are cleared.
 */
#include "platform/sdl/picture_textures.h"

#include <string>

#include "platform/sdl/sdl_log.h"

namespace rb {

void PictureTextures::clear() {
    for (Slot& s : slots_)
        if (s.texture) SDL_DestroyTexture(s.texture);
    slots_.clear();
}

// True warns that get may overwrite or destroy the texture it returned before, which matters to
// triangles still queued with it. A failure at the current version is not stale.
bool PictureTextures::stale(int id) const {
    const PictureInfo* info = pictures_.get(id);
    if (!info) return false;
    return id >= static_cast<int>(slots_.size()) || slots_[id].version != info->version;
}

SDL_Texture* PictureTextures::get(int id) {
    const PictureInfo* info = pictures_.get(id);
    if (!info) return nullptr;
    if (id >= static_cast<int>(slots_.size())) slots_.resize(id + 1);
    Slot& slot = slots_[id];
    if (slot.version == info->version) return slot.failed ? nullptr : slot.texture;

    // Recorded before the attempt, so a failure counts as the answer for this version and is not
    // retried or logged on each draw.
    slot.version = info->version;
    slot.failed = false;
    const Image* pixels = pictures_.pixels(id);
    // A buffer shorter than its stated size would make the upload read past its end.
    if (!pixels || pixels->empty() ||
        pixels->rgba.size() < static_cast<size_t>(pixels->width) * pixels->height * 4) {
        if (slot.texture) SDL_DestroyTexture(slot.texture);
        slot = Slot{nullptr, info->version, 0, 0, true};
        return nullptr;
    }
    const Image& image = *pixels;
    // A texture's size is fixed, so only a picture of the same size can reuse it.
    if (slot.texture && (slot.width != image.width || slot.height != image.height)) {
        SDL_DestroyTexture(slot.texture);
        slot.texture = nullptr;
    }
    if (!slot.texture) {
        slot.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STATIC, image.width, image.height);
        if (!slot.texture) {
            slot.failed = true;
            sdlLog("cannot make a texture for picture \"" + info->name + "\" (" +
                   std::to_string(image.width) + "x" + std::to_string(image.height) +
                   "): " + SDL_GetError());
            return nullptr;
        }
        slot.width = image.width;
        slot.height = image.height;
        SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(slot.texture, SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(slot.texture, nullptr, image.rgba.data(), image.width * 4);
    ++uploads_;
    // The texture holds them now; the library frees its copy if it can get it back.
    pictures_.releasePixels(id);
    return slot.texture;
}

}  // namespace rb
