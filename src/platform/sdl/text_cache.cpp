/*
 * Keeps rendered texts as textures in a hash map, with a list of pointers to the map's own keys
 * giving the order of use. On a miss, render() has the font library draw the text and passes the
 * surfaces to add(), which makes room, uploads and stores them. An entry holds its place in the
 * list and the list holds the address of the entry's key, so both must change together.
 */
#include "platform/sdl/text_cache.h"

#include <functional>

namespace rb {

std::size_t TextKeyHash::operator()(const TextKeyView& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    // Each step depends on the hash so far, so swapping the values of two fields generally gives
    // another hash. The fields mixed in are the ones TextKeyEqual compares.
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(static_cast<std::size_t>(k.size));
    mix(static_cast<std::size_t>(k.outline));
    mix(static_cast<std::size_t>(k.bold));
    mix(static_cast<std::size_t>(k.align));
    return h;
}

// With a capacity of 0, add() would try to evict from an empty cache, so the least is 1.
TextCache::TextCache(SDL_Renderer* renderer, FontCache& fonts, std::size_t capacity)
    : renderer_(renderer), fonts_(fonts), capacity_(capacity < 1 ? 1 : capacity) {}

TextCache::~TextCache() {
    clear();
}

void TextCache::clear() {
    for (auto& [key, e] : entries_) {
        if (e.texture.fill) SDL_DestroyTexture(e.texture.fill);
        if (e.texture.outline) SDL_DestroyTexture(e.texture.outline);
    }
    entries_.clear();
    lru_.clear();
}

const TextTexture* TextCache::find(const TextKeyView& key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    // splice moves the list node without invalidating iterators, so the entry's stored position
    // stays right.
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    return &it->second.texture;
}

void TextCache::evictOne() {
    // Needs at least one entry. The key belongs to the map entry, so the pointer dangles once that
    // is erased.
    const TextKey* oldest = lru_.back();
    lru_.pop_back();
    const auto it = entries_.find(static_cast<TextKeyView>(*oldest));
    if (it->second.texture.fill) SDL_DestroyTexture(it->second.texture.fill);
    if (it->second.texture.outline) SDL_DestroyTexture(it->second.texture.outline);
    entries_.erase(it);
}

SDL_Texture* TextCache::upload(SDL_Surface* surface) const {
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        // Texts are often drawn at a size slightly off the rendered one, which linear filtering
        // smooths.
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

namespace {

SDL_Surface* renderWhite(TTF_Font* font, const std::string& text, int align) {
    if (!font) return nullptr;
    constexpr SDL_Color white{255, 255, 255, 255};
    if (text.find('\n') == std::string::npos)
        return TTF_RenderUTF8_Blended(font, text.c_str(), white);
    TTF_SetFontWrappedAlign(font, align);
    // A wrap width of 0 breaks lines only at the newlines in the text.
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, 0);
}

}  // namespace

const TextTexture* TextCache::render(const TextKeyView& key) {
    if (const TextTexture* t = find(key)) return t;
    return add(key, renderSurfaces(fonts_, key));
}

TextSurfaces TextCache::renderSurfaces(FontCache& fonts, const TextKeyView& key) {
    const std::string text(key.text);
    TextSurfaces out;
    out.fill.reset(renderWhite(fonts.get(key.size, key.bold, 0), text, key.align));
    if (out.fill && key.outline > 0) {
        out.outline.reset(renderWhite(fonts.get(key.size, key.bold, key.outline), text, key.align));
        out.outlinePx = key.outline;
    }
    return out;
}

const TextTexture* TextCache::add(const TextKeyView& key, TextSurfaces surfaces) {
    // A key already cached wins, and the surfaces passed in are freed unused.
    if (const TextTexture* t = find(key)) return t;
    while (entries_.size() >= capacity_) evictOne();

    TextKey owned{std::string(key.text), key.size, key.outline, key.bold, key.align};
    TextTexture made;
    made.fill = upload(surfaces.fill.get());
    if (made.fill) {
        SDL_QueryTexture(made.fill, nullptr, nullptr, &made.width, &made.height);
        made.outline = upload(surfaces.outline.get());
        if (made.outline) {
            made.outlinePx = surfaces.outlinePx;
            SDL_QueryTexture(made.outline, nullptr, nullptr, &made.outlineWidth,
                             &made.outlineHeight);
        }
    }
    ++renders_;
    // A text that cannot be rendered (no font, bad UTF-8) is cached empty,
    // so it is not retried every frame.
    auto [it, inserted] = entries_.emplace(std::move(owned), Entry{made, {}});
    // An unordered_map does not move its elements when it grows, so the key's address and the
    // returned texture pointer hold until the entry is evicted or cleared.
    lru_.push_front(&it->first);
    it->second.lru = lru_.begin();
    return &it->second.texture;
}

}  // namespace rb
