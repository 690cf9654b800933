/*
 * Builds the textured quads for an image and appends them to the caller's list, which is never
 * cleared here. imageQuads chooses the route: a sliced picture with a border goes to nineSlice,
 * and everything else is fitted to its aspect if asked, then cut by the fill. Straight cuts are a
 * single box, while a radial fill adds up to four quads.
 */
#include "platform/ui/image_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/render/picture_library.h"
#include "platform/ui/ui_image.h"

namespace rb {

namespace {

// A rectangle from `lo` to `hi` showing the texture from uvLo to uvHi (v down:
// uvLo.y is the top edge).
LocalQuad box(Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi) {
    // Corners run top left, top right, bottom right, bottom left. Since y points up and v down,
    // hi.y is paired with uvLo.y.
    return {{{lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}, {lo.x, lo.y}},
            {{uvLo.x, uvLo.y}, {uvHi.x, uvLo.y}, {uvHi.x, uvHi.y}, {uvLo.x, uvHi.y}}};
}

// The rectangle shrunk to the picture's proportions, centred.
void fitAspect(const PictureInfo* info, Vec2& min, Vec2& size) {
    if (!info || info->empty() || size.x <= 0 || size.y <= 0) return;
    const float picture = static_cast<float>(info->width) / info->height;
    // A rectangle wider than the picture loses width, otherwise height. A square picture in 200 x
    // 100 gives 2 > 1, so the width becomes 100 and min.x moves in by 50.
    if (size.x / size.y > picture) {
        const float w = size.y * picture;
        min.x += (size.x - w) * 0.5f;
        size.x = w;
    } else {
        const float h = size.x / picture;
        min.y += (size.y - h) * 0.5f;
        size.y = h;
    }
}

// A Sliced image whose borders are all zero returns false and is drawn as a simple one, so its
// fill and aspect settings then apply.
bool sliced(const UIImage& image, const PictureInfo* info) {
    if (image.type != ImageType::Sliced || !info || info->empty()) return false;
    return std::any_of(std::begin(info->border), std::end(info->border),
                       [](float b) { return b > 0; });
}

void nineSlice(const PictureInfo& info, Vec2 min, Vec2 size, std::vector<LocalQuad>& out) {
    const float w = static_cast<float>(info.width), h = static_cast<float>(info.height);
    // Interface pictures are painted at one pixel per canvas unit, so their
    // borders keep their pixel size on the canvas.
    const float unitsPerPixel = 1;
    float left = info.border[0] * unitsPerPixel, bottom = info.border[1] * unitsPerPixel;
    float right = info.border[2] * unitsPerPixel, top = info.border[3] * unitsPerPixel;
    // A rectangle smaller than its borders shrinks them alike.
    if (left + right > size.x && left + right > 0) {
        // With borders of 20 and 40 in a width of 30, k is 0.5 and they become 10 and 20, leaving
        // no middle column.
        const float k = size.x / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > size.y && bottom + top > 0) {
        const float k = size.y / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {min.x, min.x + left, min.x + size.x - right, min.x + size.x};
    const float ys[4] = {min.y, min.y + bottom, min.y + size.y - top, min.y + size.y};
    // Texture cuts use the full borders even when the drawn ones were shrunk, so a squeezed border
    // still shows all of its art.
    const float us[4] = {0, info.border[0] / w, 1 - info.border[2] / w, 1};
    const float vs[4] = {1, 1 - info.border[1] / h, info.border[3] / h, 0};  // bottom to top
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // A zero border or a used-up middle gives an empty column or row, which adds no quad.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            out.push_back(box({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]},
                              {us[col], vs[row + 1]}, {us[col + 1], vs[row]}));
        }
}

// Clockwise from twelve o'clock, one quad per quarter swept. Points are in
// the unit square (0..1 from the bottom left), mapped onto the rectangle.
void radial(float amount, Vec2 min, Vec2 size, std::vector<LocalQuad>& out) {
    const Vec2 centre{0.5f, 0.5f};
    const Vec2 mids[5] = {{0.5f, 1}, {1, 0.5f}, {0.5f, 0}, {0, 0.5f}, {0.5f, 1}};
    const Vec2 corners[4] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    auto toLocal = [&](Vec2 n) { return Vec2{min.x + n.x * size.x, min.y + n.y * size.y}; };
    auto toUv = [](Vec2 n) { return Vec2{n.x, 1 - n.y}; };
    const float sweep = clamp01(amount) * 360;
    for (int q = 0; q < 4; ++q) {
        // Each quarter takes its share of the sweep: 135 degrees gives 90, then 45, then 0, which
        // ends the loop.
        const float a = std::clamp(sweep - q * 90.0f, 0.0f, 90.0f);
        if (a <= 0) break;
        const float theta = (q * 90 + a) * kDegToRad;
        const Vec2 d{std::sin(theta), std::cos(theta)};
        // Dividing by the larger component pushes the point out to the edge of the unit square; at
        // 45 degrees it lands on the corner.
        const Vec2 end = centre + d * (0.5f / std::max(std::abs(d.x), std::abs(d.y)));
        // Up to 45 degrees the last two points coincide and the second triangle is empty. Past
        // that the corner is needed to follow the square's outline.
        const Vec2 pts[4] = {centre, mids[q], a > 45 ? corners[q] : end,
                             a >= 90 ? mids[q + 1] : end};
        LocalQuad lq;
        for (int i = 0; i < 4; ++i) {
            lq.p[i] = toLocal(pts[i]);
            lq.uv[i] = toUv(pts[i]);
        }
        out.push_back(lq);
    }
}

}  // namespace

void imageQuads(const UIImage& image, const PictureInfo* info, Vec2 min, Vec2 size,
                std::vector<LocalQuad>& out) {
    // Returns before the aspect and fill steps, so neither affects a sliced image.
    if (sliced(image, info)) {
        nineSlice(*info, min, size, out);
        return;
    }
    if (image.preserveAspect) fitAspect(info, min, size);
    const float fill = clamp01(image.fillAmount);
    if (fill <= 0) return;
    if (fill >= 1) {
        out.push_back(box(min, min + size, {0, 0}, {1, 1}));
        return;
    }
    switch (image.fillMethod) {
        case FillMethod::Horizontal:
            out.push_back(box(min, {min.x + size.x * fill, min.y + size.y}, {0, 0}, {fill, 1}));
            return;
        case FillMethod::Vertical:
            // The bottom part of the texture has the high v values: a fill of 0.25 shows v from
            // 0.75 to 1.
            out.push_back(box(min, {min.x + size.x, min.y + size.y * fill}, {0, 1 - fill}, {1, 1}));
            return;
        case FillMethod::Radial360:
            radial(fill, min, size, out);
            return;
    }
}

}  // namespace rb
