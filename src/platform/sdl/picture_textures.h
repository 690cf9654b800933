#pragma once
// One texture per picture id, made the first time the picture is drawn and
// made again when the library's version of it changes.
#include <SDL.h>

#include <vector>

#include "platform/render/picture_library.h"

namespace rb {

class PictureTextures {
public:
    PictureTextures(SDL_Renderer* renderer, const PictureLibrary& pictures)
        : renderer_(renderer), pictures_(pictures) {}
    ~PictureTextures() { clear(); }
    PictureTextures(const PictureTextures&) = delete;
    PictureTextures& operator=(const PictureTextures&) = delete;

    // Whether `get(id)` would upload (the texture is missing or stale).
    bool stale(int id) const;
    // nullptr for an unknown id, an empty picture or a failed upload (logged once).
    SDL_Texture* get(int id);
    void clear();
    int uploads() const { return uploads_; }

private:
    struct Slot {
        SDL_Texture* texture = nullptr;
        int version = -1;
        int width = 0, height = 0;
        bool failed = false;  // for this version
    };

    SDL_Renderer* renderer_;
    const PictureLibrary& pictures_;
    std::vector<Slot> slots_;
    int uploads_ = 0;
};

}  // namespace rb
