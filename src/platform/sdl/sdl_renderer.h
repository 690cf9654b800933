#pragma once
// Draws a DrawList with an SDL_Renderer: a window's or an offscreen software
// one. The list's own size is stretched to the renderer's output, so a list
// built for one size can be drawn at another.
#include <memory>

#include "platform/render/draw_list.h"
#include "platform/render/picture_library.h"

struct SDL_Renderer;

namespace rb {

class FontCache;
class GeometryBatch;
class PictureTextures;
class TextCache;
struct PreparedTexts;  // platform/sdl/text_cache.h

class SdlRenderer {
public:
    struct Stats {
        int pictureUploads = 0;  // since the renderer was made
        int textRenders = 0;     // texts rendered by the font library, likewise
        int drawCalls = 0;       // in the last frame
    };

    // `renderer` is not owned and must outlive this. Texts rendered ahead
    // (prepareTexts) join its cache, and their fonts become its own.
    SdlRenderer(SDL_Renderer* renderer, const PictureLibrary& pictures);
    SdlRenderer(SDL_Renderer* renderer, const PictureLibrary& pictures,
                std::unique_ptr<PreparedTexts> prepared);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Opens the fonts and renders the list's texts as draw() would on an
    // output of this size, without a renderer: so on another thread while the
    // window's renderer is being made.
    static std::unique_ptr<PreparedTexts> prepareTexts(const DrawList& list, int outputWidth,
                                                       int outputHeight);

    // Clears to the list's colour and draws its commands in order. Does not
    // present.
    void draw(const DrawList& list);
    // Forgets every texture (when the renderer has lost them).
    void releaseTextures();
    Stats stats() const;
    bool hasFonts() const;

private:
    void drawQuad(const DrawQuad& q);
    void drawLine(const DrawLine& l, float widthScale);
    void drawText(const DrawText& t, Vec2 scale);

    SDL_Renderer* renderer_;
    std::unique_ptr<PictureTextures> pictures_;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<GeometryBatch> batch_;
    int lastDrawCalls_ = 0;
};

}  // namespace rb
