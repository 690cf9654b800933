#pragma once
// Pictures registered by name. Content refers to pictures by name; the renderer
// uploads each one once and refers to it by id.
//
// A picture's size and placement are known from the moment it is registered;
// its pixels may come later, from a source (a cache on disk) asked on first
// use, and may be let go again once a texture holds them.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/image.h"

namespace rb {

struct PictureInfo {
    std::string name;
    int width = 0;  // pixels
    int height = 0;
    float pixelsPerUnit = 100;  // world size = pixels / pixelsPerUnit
    Vec2 pivot{0.5f, 0.5f};     // 0..1 from the bottom left
    // Nine-slice borders in pixels (left, bottom, right, top); all 0 = stretch whole.
    float border[4] = {0, 0, 0, 0};
    int version = 0;  // raised when the image is replaced
    bool empty() const { return width == 0 || height == 0; }
};

// Where the pixels of a picture registered without them come from.
class PictureSource {
public:
    virtual ~PictureSource() = default;
    // Fills `out` with the pixels of `info` (width x height); false when they
    // cannot be had.
    virtual bool load(const PictureInfo& info, Image& out) = 0;
};

class PictureLibrary {
public:
    PictureLibrary();
    ~PictureLibrary();
    PictureLibrary(PictureLibrary&&) noexcept;
    PictureLibrary& operator=(PictureLibrary&&) noexcept;

    // Adds or replaces a picture with its pixels; returns its id (stable for
    // the program's life).
    int add(const std::string& name, Image image, float pixelsPerUnit = 100,
            Vec2 pivot = {0.5f, 0.5f});
    // Adds or replaces a picture whose pixels `source` gives when first needed.
    int add(const PictureInfo& info, std::shared_ptr<PictureSource> source);
    void setBorder(int id, float left, float bottom, float right, float top);
    // Moves every picture of `other` here, in its order, as add() would.
    void merge(PictureLibrary&& other);
    // -1 when no picture has that name.
    int find(const std::string& name) const;
    const PictureInfo* get(int id) const;
    int count() const { return static_cast<int>(pictures_.size()); }

    // The picture's pixels, asked of its source the first time; null for an
    // unknown id or when the source fails.
    const Image* pixels(int id) const;
    // From now on the pixels can be had again from `source`, so they may be let go.
    void setSource(int id, std::shared_ptr<PictureSource> source);
    // Frees the pixels held in memory when the source can give them again
    // (a texture holds them now). Loading and freeing change nothing anyone
    // sees but the memory, hence const.
    void releasePixels(int id) const;
    // Bytes of pixels held in memory now.
    size_t pixelBytes() const;

    // The library the game registers into.
    static PictureLibrary& shared();

private:
    struct Entry;
    int put(const std::string& name);

    std::vector<std::unique_ptr<Entry>> pictures_;
    std::unordered_map<std::string, int> byName_;
};

}  // namespace rb
