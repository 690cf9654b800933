/*
 * Does the arithmetic on pixel rectangles and on the coverage values stored over them, one float
 * per pixel, row after row. Each mask operation first settles the rectangle of its result, then
 * fills it row by row, relying on reads outside a mask giving 0. Operations return a new mask and
 * leave their inputs unchanged. The blur alternates row and column passes between two buffers.
 */
#include "art/mask.h"

#include <algorithm>
#include <cmath>

namespace rb::art {

// Rectangles that don't meet would come out reversed, so the far side is pulled back: [0, 4) and
// [6, 9) give x0 = 6 and x1 = 4, corrected to an empty [6, 6).
PixelRect PixelRect::intersect(const PixelRect& o) const {
    PixelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    if (r.x1 < r.x0) r.x1 = r.x0;
    if (r.y1 < r.y0) r.y1 = r.y0;
    return r;
}

PixelRect PixelRect::unite(const PixelRect& o) const {
    // An empty rectangle must not count, or a default one at the origin would stretch [50, 60) to
    // [0, 60).
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelRect pixelsOf(float x0, float y0, float x1, float y1) {
    // Clamped so that a stray huge shape cannot ask for gigabytes.
    const auto lo = [](float v) {
        return static_cast<int>(std::floor(std::clamp(v, -1e5f, 1e5f)));
    };
    const auto hi = [](float v) { return static_cast<int>(std::ceil(std::clamp(v, -1e5f, 1e5f))); };
    return {lo(x0), lo(y0), hi(x1), hi(y1)};
}

Mask::Mask(PixelRect rect) : rect_(rect) {
    if (rect_.empty()) rect_ = {};
    // The size is computed in size_t, since width times height could overflow an int.
    values_.assign(static_cast<size_t>(rect_.width()) * rect_.height(), 0.0f);
}

float Mask::area() const {
    // Summed in double because a large float total would start to lose small coverages.
    double sum = 0;
    for (const float v : values_) sum += v;
    return static_cast<float>(sum);
}

namespace {

// Running-sum box blur of half width r along each row.
void boxRows(const std::vector<float>& in, std::vector<float>& out, int w, int h, int r) {
    const float inv = 1.0f / (2 * r + 1);
    for (int y = 0; y < h; ++y) {
        const float* src = &in[static_cast<std::size_t>(y) * w];
        float* dst = &out[static_cast<std::size_t>(y) * w];
        float sum = 0;
        for (int i = 0; i <= r && i < w; ++i) sum += src[i];
        for (int x = 0; x < w; ++x) {
            dst[x] = sum * inv;
            // The window moves after the write: it gains x + r + 1 and drops x - r. That value is
            // read after out[x - r] was written, so in and out must be different buffers. Pixels
            // beyond the row count as 0; with r = 1, the row 0 3 0 becomes 1 1 1.
            if (x + r + 1 < w) sum += src[x + r + 1];
            if (x - r >= 0) sum -= src[x - r];
        }
    }
}

// The same down each column, a whole row of sums at a time so that memory is
// read in order.
void boxColumns(const std::vector<float>& in, std::vector<float>& out, int w, int h, int r) {
    const float inv = 1.0f / (2 * r + 1);
    std::vector<float> sum(w, 0.0f);
    const auto line = [&](int y) { return &in[static_cast<std::size_t>(y) * w]; };
    for (int y = 0; y <= r && y < h; ++y)
        for (int x = 0; x < w; ++x) sum[x] += line(y)[x];
    for (int y = 0; y < h; ++y) {
        float* dst = &out[static_cast<std::size_t>(y) * w];
        for (int x = 0; x < w; ++x) dst[x] = sum[x] * inv;
        if (y + r + 1 < h)
            for (int x = 0; x < w; ++x) sum[x] += line(y + r + 1)[x];
        if (y - r >= 0)
            for (int x = 0; x < w; ++x) sum[x] -= line(y - r)[x];
    }
}

}  // namespace

Mask Mask::blurred(float radius) const {
    // Radius 6 gives 3.4, rounded to r = 3. Three passes each spread by r, hence a margin of 9 px
    // on every side.
    const int r = std::max(1, static_cast<int>(std::lround(radius / 3.0f * 1.7f)));
    const int grow = 3 * r;
    Mask out(rect_.grown(grow));
    if (empty()) return out;
    const int w = out.rect_.width(), h = out.rect_.height();
    for (int y = rect_.y0; y < rect_.y1; ++y)
        std::copy_n(row(y), rect_.width(), out.row(y) + (rect_.x0 - out.rect_.x0));
    std::vector<float> tmp(out.values_.size());
    for (int pass = 0; pass < 3; ++pass) {
        boxRows(out.values_, tmp, w, h, r);
        boxColumns(tmp, out.values_, w, h, r);
    }
    return out;
}

Mask Mask::shifted(int dx, int dy) const {
    Mask out = *this;
    out.rect_ = {rect_.x0 + dx, rect_.y0 + dy, rect_.x1 + dx, rect_.y1 + dy};
    return out;
}

Mask Mask::scaled(float factor) const {
    Mask out = *this;
    // Clamping lets a factor above 1 harden a soft edge: 0.6 times 2 stays at 1.
    for (float& v : out.values_) v = std::clamp(v * factor, 0.0f, 1.0f);
    return out;
}

Mask Mask::unite(const Mask& a, const Mask& b) {
    Mask out(a.rect_.unite(b.rect_));
    for (int y = out.rect_.y0; y < out.rect_.y1; ++y) {
        float* o = out.row(y);
        for (int x = out.rect_.x0; x < out.rect_.x1; ++x)
            o[x - out.rect_.x0] = std::max(a.at(x, y), b.at(x, y));
    }
    return out;
}

Mask Mask::intersect(const Mask& a, const Mask& b) {
    Mask out(a.rect_.intersect(b.rect_));
    for (int y = out.rect_.y0; y < out.rect_.y1; ++y) {
        float* o = out.row(y);
        for (int x = out.rect_.x0; x < out.rect_.x1; ++x)
            o[x - out.rect_.x0] = a.at(x, y) * b.at(x, y);
    }
    return out;
}

Mask Mask::subtract(const Mask& a, const Mask& b) {
    // Starting from a copy keeps a's rectangle and leaves pixels outside b as they were.
    Mask out = a;
    const PixelRect both = a.rect_.intersect(b.rect_);
    for (int y = both.y0; y < both.y1; ++y) {
        float* o = out.row(y);
        for (int x = both.x0; x < both.x1; ++x) o[x - a.rect_.x0] *= 1 - b.at(x, y);
    }
    return out;
}

}  // namespace rb::art
