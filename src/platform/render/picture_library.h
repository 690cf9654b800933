#pragma once
// Pictures registered by name. Content refers to pictures by name; the renderer
// uploads each one once and refers to it by id.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/image.h"

namespace rb {

struct PictureInfo {
    std::string name;
    Image image;
    float pixelsPerUnit = 100;  // world size = pixels / pixelsPerUnit
    Vec2 pivot{0.5f, 0.5f};     // 0..1 from the bottom left
    // Nine-slice borders in pixels (left, bottom, right, top); all 0 = stretch whole.
    float border[4] = {0, 0, 0, 0};
    int version = 0;  // raised when the image is replaced
};

class PictureLibrary {
public:
    // Adds or replaces a picture; returns its id (stable for the program's life).
    int add(const std::string& name, Image image, float pixelsPerUnit = 100,
            Vec2 pivot = {0.5f, 0.5f});
    void setBorder(int id, float left, float bottom, float right, float top);
    // -1 when no picture has that name.
    int find(const std::string& name) const;
    const PictureInfo* get(int id) const;
    int count() const { return static_cast<int>(pictures_.size()); }

    // The library the game registers into.
    static PictureLibrary& shared();

private:
    std::vector<std::unique_ptr<PictureInfo>> pictures_;
    std::unordered_map<std::string, int> byName_;
};

}  // namespace rb
