/*
 * Finds the two DejaVu weights on disk, reads them into memory once and opens fonts from those
 * bytes on demand. get() keeps each opened font under its size, weight and outline, and quantize()
 * rounds sizes so that smoothly scaling text shares a few fonts. If one weight is missing, face()
 * lends the other.
 */
#include "platform/sdl/font_cache.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/sdl/sdl_log.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

// Where Debian (fonts-dejavu-core) and other distributions put the faces.
constexpr const char* kFontDirs[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                                     "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu-sans-fonts",
                                     "/usr/local/share/fonts"};
constexpr const char* kSearchRoots[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

fs::path findFont(const char* file) {
    std::error_code ec;
    for (const char* dir : kFontDirs) {
        const fs::path p = fs::path(dir) / file;
        if (fs::is_regular_file(p, ec)) return p;
    }
    // The full walk is slower, so it runs only when the known directories lack the file. A root
    // that cannot be opened sets ec, which skips its loop.
    for (const char* root : kSearchRoots) {
        fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied,
                                            ec);
        for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec))
            if (it->path().filename() == file) return it->path();
    }
    return {};
}

std::vector<char> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, which the constructor and face() treat
    // as a missing weight.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

FontCache::FontCache() {
    if (TTF_Init() != 0) {
        sdlLog(std::string("text disabled: SDL_ttf: ") + TTF_GetError());
        return;
    }
    ttfReady_ = true;
    if (const fs::path p = findFont("DejaVuSans.ttf"); !p.empty()) regular_ = readFile(p);
    if (const fs::path p = findFont("DejaVuSans-Bold.ttf"); !p.empty()) bold_ = readFile(p);
    if (!available())
        sdlLog("text disabled: DejaVuSans.ttf not found (install fonts-dejavu-core)");
    else if (regular_.empty() || bold_.empty())
        sdlLog(std::string("DejaVuSans") + (bold_.empty() ? "-Bold" : "") +
               ".ttf not found; using the other weight");
}

FontCache::~FontCache() {
    // Fonts must be closed while SDL_ttf is still running; left to the member's own destruction,
    // they would close after TTF_Quit().
    fonts_.clear();
    if (ttfReady_) TTF_Quit();
}

const std::vector<char>& FontCache::face(bool bold) const {
    if (bold) return bold_.empty() ? regular_ : bold_;
    return regular_.empty() ? bold_ : regular_;
}

TTF_Font* FontCache::get(int pixelSize, bool bold, int outline) {
    if (!ttfReady_ || !available()) return nullptr;
    const auto key = std::make_tuple(pixelSize, bold, outline);
    if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    const std::vector<char>& bytes = face(bold);
    // SDL reads the bytes in place, without a copy, so regular_ and bold_ must not change while a
    // font is open.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands rw to SDL_ttf, which frees it even when opening fails.
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!font) {
        sdlLog(std::string("cannot open DejaVu at size ") + std::to_string(pixelSize) + ": " +
               TTF_GetError());
    } else if (outline > 0) {
        // The outline is a setting of the font itself, which is why it is part of the key.
        TTF_SetFontOutline(font, outline);
    }
    // A failure is remembered too, so it is not retried every frame.
    return fonts_.emplace(key, std::unique_ptr<TTF_Font, Closer>(font)).first->second.get();
}

int FontCache::quantize(float pixelSize) {
    const float p = std::clamp(pixelSize, 1.0f, static_cast<float>(kMaxSize));
    // Steps widen with size: 17.3 snaps by 2 to 18, 50 by 4 to 52, and 130 by 8 to 128.
    auto snap = [p](float step) { return static_cast<int>(std::lround(p / step) * step); };
    if (p <= 16) return snap(1);
    if (p <= 48) return snap(2);
    if (p <= 128) return snap(4);
    // Rounding up to a multiple of 8 could pass kMaxSize, hence the second limit.
    return std::min(kMaxSize, snap(8));
}

}  // namespace rb
