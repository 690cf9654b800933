#pragma once
// Rendered texts, kept as white textures (the colour is applied when drawn,
// so fades cost nothing) in a least-recently-used cache: a steady frame does
// no font work at all.
#include <SDL.h>

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/sdl/font_cache.h"

namespace rb {

struct TextKeyView {
    std::string_view text;
    int size = 0;     // quantized pixel size
    int outline = 0;  // outline width in pixels at that size
    bool bold = true;
    int align = 0;  // matters only for several lines
};

struct TextKey {
    std::string text;
    int size = 0;
    int outline = 0;
    bool bold = true;
    int align = 0;
    operator TextKeyView() const { return {text, size, outline, bold, align}; }
};

struct TextKeyHash {
    using is_transparent = void;
    std::size_t operator()(const TextKeyView& k) const;
};

struct TextKeyEqual {
    using is_transparent = void;
    bool operator()(const TextKeyView& a, const TextKeyView& b) const {
        return a.text == b.text && a.size == b.size && a.outline == b.outline && a.bold == b.bold &&
               a.align == b.align;
    }
};

// One rendered text. Both textures are white; `outline` (if any) is larger
// by `outlinePx` on every side.
struct TextTexture {
    SDL_Texture* fill = nullptr;
    SDL_Texture* outline = nullptr;
    int width = 0, height = 0;  // of the fill
    int outlineWidth = 0, outlineHeight = 0;
    int outlinePx = 0;
};

// A text as the font library rendered it, not yet a texture: white, the
// outline (if any) larger by `outlinePx` on every side.
struct TextSurfaces {
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> fill;
    std::unique_ptr<SDL_Surface, Free> outline;
    int outlinePx = 0;
};

// Texts rendered ahead with the fonts that rendered them, for a renderer to
// take over (SdlRenderer::prepareTexts).
struct PreparedTexts {
    std::unique_ptr<FontCache> fonts;
    std::vector<std::pair<TextKey, TextSurfaces>> texts;
};

class TextCache {
public:
    TextCache(SDL_Renderer* renderer, FontCache& fonts, std::size_t capacity = 256);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The cached rendering, or nullptr when it has not been made yet.
    const TextTexture* find(const TextKeyView& key);
    // Renders and caches; may evict (and destroy) the least recently used
    // textures, so nothing queued may still refer to them.
    const TextTexture* render(const TextKeyView& key);
    // The font library's part of render: needs no renderer.
    static TextSurfaces renderSurfaces(FontCache& fonts, const TextKeyView& key);
    // Caches a text rendered ahead, its textures made now; may evict like render.
    const TextTexture* add(const TextKeyView& key, TextSurfaces surfaces);
    void clear();
    int renders() const { return renders_; }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        TextTexture texture;
        std::list<const TextKey*>::iterator lru;
    };
    SDL_Texture* upload(SDL_Surface* surface) const;
    void evictOne();

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    std::size_t capacity_;
    std::unordered_map<TextKey, Entry, TextKeyHash, TextKeyEqual> entries_;
    std::list<const TextKey*> lru_;  // most recent first
    int renders_ = 0;
};

}  // namespace rb
