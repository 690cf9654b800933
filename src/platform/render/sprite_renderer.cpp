/*
 * Turns a sprite's settings into textured rectangles for the render context. draw() works out the
 * size, the corners around the pivot and the matrix, then either adds one rectangle with a UV
 * range or hands over to drawSliced(), which adds up to nine.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>

#include "platform/core/transform.h"

namespace rb {

namespace {

// Centred on the view and scaled up until a sprite of `size` covers it.
Mat34 coverMatrix(const CameraView& view, Vec2 size, float z) {
    // The larger ratio wins so that both axes are covered: a view of 20 by 10 units and a sprite
    // of 4 by 4 give max(5, 2.5) = 5, filling the width and overflowing the height. draw() has
    // already returned for a zero size, so neither divisor is zero.
    const float k = std::max(2 * view.halfWidth() / size.x, 2 * view.halfHeight / size.y);
    return Mat34::trs({view.position.x, view.position.y, z}, {0, 0, 0}, {k, k, 1});
}

}  // namespace

void SpriteRenderer::reflect(Fields& f) {
    f("picture", picture);
    f("color", color_);
    f("sortingOrder", sortingOrder);
    f("flipX", flipX);
    f("flipY", flipY);
    f("size", size);
    f("drawMode", drawMode);
    f("textureOffset", textureOffset);
    f("coverView", coverView);
}

Vec2 SpriteRenderer::drawnSize() const {
    Vec2 natural{0, 0};
    if (const PictureInfo* info = picture.info(); info && info->pixelsPerUnit > 0)
        natural = {info->width / info->pixelsPerUnit,
                   info->height / info->pixelsPerUnit};
    // Each axis falls back by itself: a size of {3, 0} with a picture of 200 by 100 pixels at 100
    // per unit gives 3 by 1. An axis with neither source stays 0, and draw() then adds nothing.
    return {size.x != 0 ? size.x : natural.x, size.y != 0 ? size.y : natural.y};
}

void SpriteRenderer::draw(RenderContext& ctx) const {
    if (color_.a <= 0) return;
    const PictureInfo* info = picture.info();
    const Vec2 s = drawnSize();
    if (s.x == 0 || s.y == 0) return;
    // Without a picture a sized sprite is a flat rectangle around its centre.
    const Vec2 pivot = coverView || !info ? Vec2{0.5f, 0.5f} : info->pivot;
    // Puts the pivot at the local origin, which is also the point addRect mirrors through, so a
    // flipped sprite turns about its pivot.
    const Vec2 min{-pivot.x * s.x, -pivot.y * s.y};
    const Vec2 max = min + s;
    const Mat34 m = coverView ? coverMatrix(ctx.view(), s, transform().position().z)
                              : transform().localToWorld();
    const int id = info ? picture.id() : -1;

    // Sliced sprites return from here, so textureOffset affects only the other modes.
    if (info && drawMode == SpriteDrawMode::Sliced && !info->empty()) {
        drawSliced(ctx, m, *info, min, max);
        return;
    }
    UvRect uv;
    if (info && drawMode == SpriteDrawMode::Tiled) {
        const float ppu = info->pixelsPerUnit > 0 ? info->pixelsPerUnit : 100;
        const Vec2 tile{info->width / ppu, info->height / ppu};
        // The UV range counts repeats: a sprite 2.5 units wide with a tile of 1 unit gets a
        // maximum of 2.5, two whole pictures and a half.
        if (tile.x > 0 && tile.y > 0) uv.max = {s.x / tile.x, s.y / tile.y};
    }
    uv.min += textureOffset;
    uv.max += textureOffset;
    ctx.addRect(m, min, max, uv, id, color_, flipX, flipY);
}

void SpriteRenderer::drawSliced(RenderContext& ctx, const Mat34& m, const PictureInfo& info,
                                Vec2 min, Vec2 max) const {
    const float w = static_cast<float>(info.width), h = static_cast<float>(info.height);
    const float ppu = info.pixelsPerUnit > 0 ? info.pixelsPerUnit : 100;
    const Vec2 s = max - min;
    // Borders in world units, shrunk together when the sprite is smaller than them.
    float left = info.border[0] / ppu, bottom = info.border[1] / ppu;
    float right = info.border[2] / ppu, top = info.border[3] / ppu;
    // Borders of 1 and 3 on a width of 2 give k = 0.5, so they become 0.5 and 1.5 and the middle
    // column has no width left.
    if (left + right > s.x) {
        const float k = s.x / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > s.y) {
        const float k = s.y / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {min.x, min.x + left, max.x - right, max.x};
    const float ys[4] = {min.y, min.y + bottom, max.y - top, max.y};
    // Taken from the unshrunk borders, so a shrunken corner still shows its whole part of the
    // picture, squeezed rather than cropped.
    const float us[4] = {0, info.border[0] / w, 1 - info.border[2] / w, 1};
    const float vs[4] = {0, info.border[1] / h, 1 - info.border[3] / h, 1};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Columns or rows without extent, from a zero border or a shrunken middle, add no
            // quad.
            if (xs[col + 1] - xs[col] <= 0 || ys[row + 1] - ys[row] <= 0) continue;
            ctx.addRect(m, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]},
                        {{us[col], vs[row]}, {us[col + 1], vs[row + 1]}}, picture.id(), color_,
                        flipX, flipY);
        }
}

}  // namespace rb
