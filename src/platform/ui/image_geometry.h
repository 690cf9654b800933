#pragma once
// The pieces an image is drawn as, in the local space of its rectangle:
// one piece for a plain image, nine for a sliced one, fewer or cut ones for
// a fill. Texture coordinates have v down, as in a DrawQuad.
#include <vector>

#include "platform/core/math.h"

namespace rb {

class UIImage;
struct PictureInfo;

struct LocalQuad {
    Vec2 p[4];  // drawn as the triangles (0, 1, 2) and (0, 2, 3)
    Vec2 uv[4];
};

// `min` and `size` are the rectangle in local units; `info` is the shown
// picture (null for a flat colour).
void imageQuads(const UIImage& image, const PictureInfo* info, Vec2 min, Vec2 size,
                std::vector<LocalQuad>& out);

}  // namespace rb
