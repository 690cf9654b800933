/*
 * Composites coverage masks onto an RGBA image. The shape methods build a mask limited to the
 * image bounds and hand it to fill, as shadow and glow do with softened masks; fill weighs
 * coverage by opacity, clip and paint alpha, then blends each pixel through over. Each entry of
 * clips_ already includes those below it, so fill consults just the top one. erase and bleedEdges
 * change pixels directly, without fill or the clip stack.
 */
#include "art/painter.h"

#include <algorithm>
#include <cmath>

namespace rb::art {

namespace {

std::uint8_t toByte(float v) {
    // Adding a half rounds to the nearest byte instead of truncating: 0.5 becomes 128.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Source-over of a straight-alpha colour onto a straight-alpha pixel. `dither`
// (in 1/255 steps) breaks up the banding of slow gradients.
void over(std::uint8_t* px, Color c, float alpha, float dither = 0) {
    constexpr float k = 1.0f / 255.0f;
    const float da = px[3] * k;
    // An opaque source or an empty pixel leaves nothing to mix, so the colour is stored as it is.
    // This also keeps outA above zero for the division below.
    if (alpha >= 1 || da <= 0) {
        px[0] = toByte(c.r + dither * k);
        px[1] = toByte(c.g + dither * k);
        px[2] = toByte(c.b + dither * k);
        px[3] = toByte(alpha);
        return;
    }
    const float outA = alpha + da * (1 - alpha);
    // The old pixel's share, with the byte scaling folded in. For alpha 0.5 over a half-opaque
    // pixel, outA is 0.75, so the new colour weighs 2/3 and the old one 1/3.
    const float keep = da * (1 - alpha) * k;
    const float inv = 1.0f / outA;
    px[0] = toByte((c.r * alpha + px[0] * keep) * inv + dither * k);
    px[1] = toByte((c.g * alpha + px[1] * keep) * inv + dither * k);
    px[2] = toByte((c.b * alpha + px[2] * keep) * inv + dither * k);
    px[3] = toByte(outA);
}

// 4 x 4 ordered dither, centred on zero, in 1/255 steps.
float bayer(int x, int y) {
    static constexpr int kMatrix[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Results run from -0.46875 to 0.46875, less than half a step, so a colour that falls exactly
    // on a byte value survives the rounding unchanged.
    return (kMatrix[y & 3][x & 3] + 0.5f) / 16.0f - 0.5f;
}

}  // namespace

void Painter::fill(const Mask& mask, const Paint& paint, float opacity) {
    // Cropping to the image and the clip first means the loops below need no bounds checks per
    // pixel.
    PixelRect r = mask.rect().intersect(bounds());
    const Mask* clip = clips_.empty() ? nullptr : &clips_.back();
    if (clip) r = r.intersect(clip->rect());
    if (r.empty()) return;
    const bool solid = paint.isSolid();
    colors_.resize(r.width());
    for (int y = r.y0; y < r.y1; ++y) {
        // Skips the cropped columns: a mask starting at x = -5 on an image starting at 0 is read
        // from its sixth value.
        const float* cover = mask.row(y) + (r.x0 - mask.rect().x0);
        const float* clipRow = clip ? clip->row(y) + (r.x0 - clip->rect().x0) : nullptr;
        std::uint8_t* dst = image_.at(r.x0, y);
        // A gradient or custom row is computed only when its first covered pixel turns up, so rows
        // without coverage cost no colour work.
        bool painted = solid;
        for (int i = 0; i < r.width(); ++i, dst += 4) {
            float cov = cover[i] * opacity;
            if (clipRow) cov *= clipRow[i];
            if (cov <= 0) continue;
            if (!painted) {
                paint.row(y, r.x0, r.width(), colors_.data());
                painted = true;
            }
            const Color c = solid ? paint.solid() : colors_[i];
            // An opacity above 1 can strengthen soft edges, but coverage is capped here so that
            // the paint's own alpha is never exceeded.
            const float a = c.a * std::min(cov, 1.0f);
            if (a > 0) over(dst, c, a, solid ? 0.0f : bayer(r.x0 + i, y));
        }
    }
}

void Painter::erase(const Mask& mask, float amount) {
    const PixelRect r = mask.rect().intersect(bounds());
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            std::uint8_t* px = image_.at(x, y);
            // Only alpha drops; the colour bytes stay. Full coverage with amount 0.5 takes alpha
            // 200 to 100.
            px[3] = toByte(px[3] / 255.0f * (1 - std::clamp(mask.at(x, y) * amount, 0.0f, 1.0f)));
        }
}

void Painter::shadow(const Mask& mask, Vec2 offset, float blur, Color color) {
    const Mask soft = blur > 0 ? mask.blurred(blur) : mask;
    // The offset is rounded to whole pixels, since the mask is moved on the pixel grid rather than
    // resampled.
    fill(soft.shifted(static_cast<int>(std::lround(offset.x)),
                      static_cast<int>(std::lround(offset.y))),
         color);
}

void Painter::glow(const Mask& mask, float radius, Color color, float strength) {
    fill(mask.blurred(radius).scaled(strength), color);
}

void Painter::pushClip(const Mask& clip) {
    // Storing the intersection means a nested clip can only narrow the area, and popping restores
    // the previous one without recomputing.
    clips_.push_back(clips_.empty() ? clip : Mask::intersect(clips_.back(), clip));
}

void Painter::popClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void Painter::circle(Vec2 c, float r, const Paint& p, Edge e) {
    // The art:: prefix is needed because the member of the same name hides the free function that
    // builds the mask.
    fill(art::circle(c, r, e, bounds()), p);
}

void Painter::ellipse(Vec2 c, float rx, float ry, const Paint& p, float degrees, Edge e) {
    fill(art::ellipse(c, rx, ry, degrees, e, bounds()), p);
}

void Painter::roundRect(Vec2 c, Vec2 half, float radius, const Paint& p, float degrees, Edge e) {
    fill(art::roundRect(c, half, radius, degrees, e, bounds()), p);
}

void Painter::line(Vec2 a, Vec2 b, float width, const Paint& p, Edge e) {
    fill(art::capsule(a, b, width * 0.5f, e, bounds()), p);
}

void Painter::polygon(const std::vector<Vec2>& points, const Paint& p) {
    fill(art::polygon(points, bounds()), p);
}

void Painter::polyline(const std::vector<Vec2>& points, float width, const Paint& p, bool closed,
                       Edge e) {
    fill(art::polyline(points, width, closed, e, bounds()), p);
}

void Painter::outlinedPolygon(const std::vector<Vec2>& points, const Paint& p, Color outline,
                              float outlineWidth) {
    // The outline goes on after the fill so that it covers the fill's edge.
    polygon(points, p);
    polyline(points, outlineWidth, outline, true);
}

// Spreads colour from visible pixels into fully transparent neighbours, one pixel further per
// pass, and leaves alpha at 0. Texture filtering that mixes in those neighbours then picks up a
// matching colour.
void Painter::bleedEdges(Image& image, int passes) {
    const int w = image.width, h = image.height;
    std::vector<std::uint8_t> known(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) known[static_cast<size_t>(y) * w + x] = image.at(x, y)[3] > 0;
    for (int pass = 0; pass < passes; ++pass) {
        // Newly filled pixels are marked in a copy, so they don't act as sources until the next
        // pass. Marking them in known would smear colour along the scan direction.
        std::vector<std::uint8_t> next = known;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (known[static_cast<size_t>(y) * w + x]) continue;
                int sum[3] = {0, 0, 0}, n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        if (!known[static_cast<size_t>(ny) * w + nx]) continue;
                        const std::uint8_t* q = image.at(nx, ny);
                        sum[0] += q[0], sum[1] += q[1], sum[2] += q[2], ++n;
                    }
                if (n == 0) continue;
                std::uint8_t* px = image.at(x, y);
                // A plain integer mean of the known neighbours, at most eight of them, since the
                // pixel itself is unknown.
                for (int i = 0; i < 3; ++i) px[i] = static_cast<std::uint8_t>(sum[i] / n);
                next[static_cast<size_t>(y) * w + x] = 1;
            }
        known = std::move(next);
    }
}

}  // namespace rb::art
