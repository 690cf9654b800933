#pragma once
// The DejaVu faces, opened once per pixel size, weight and outline width.
// The font files are found at run time; without them text is not drawn and
// one line says why.
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace rb {

class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // nullptr when no font file was found (or the size cannot be opened).
    TTF_Font* get(int pixelSize, bool bold, int outline);
    bool available() const { return !regular_.empty() || !bold_.empty(); }

    // The sizes text is rendered at: near sizes share one font and one
    // rendering, drawn slightly scaled.
    static int quantize(float pixelSize);
    static constexpr int kMaxSize = 512;

private:
    struct Closer {
        void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    };
    const std::vector<char>& face(bool bold) const;

    bool ttfReady_ = false;
    std::vector<char> regular_;
    std::vector<char> bold_;
    std::map<std::tuple<int, bool, int>, std::unique_ptr<TTF_Font, Closer>> fonts_;
};

}  // namespace rb
