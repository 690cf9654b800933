/*
 * Turns flat colours, gradients and callbacks into colours per point or per pixel row. The
 * gradient factories store geometry and stops, then buildTable samples stopsAt into table_, which
 * at and row read through lookup. The stops must therefore be in place before buildTable runs.
 * Solid and custom paints have no table and never reach lookup.
 */
#include "art/paint.h"

#include <algorithm>
#include <cmath>

namespace rb::art {

Paint Paint::linear(Vec2 from, Vec2 to, std::vector<ColorStop> stops) {
    Paint p;
    p.kind_ = Kind::Linear;
    p.from_ = from;
    p.to_ = to;
    p.stops_ = std::move(stops);
    p.buildTable();
    return p;
}

Paint Paint::radial(Vec2 centre, float radius, std::vector<ColorStop> stops) {
    return radial(centre, radius, radius, std::move(stops));
}

Paint Paint::radial(Vec2 centre, float rx, float ry, std::vector<ColorStop> stops) {
    Paint p;
    p.kind_ = Kind::Radial;
    p.from_ = centre;
    // Reciprocals are stored so that each pixel multiplies instead of dividing; the floor of 0.001
    // keeps a zero radius from dividing by zero.
    p.scale_ = {1.0f / std::max(rx, 1e-3f), 1.0f / std::max(ry, 1e-3f)};
    p.stops_ = std::move(stops);
    p.buildTable();
    return p;
}

Paint Paint::custom(std::function<Color(Vec2)> colorAt) {
    Paint p;
    p.kind_ = Kind::Custom;
    p.custom_ = std::move(colorAt);
    return p;
}

Color Paint::at(Vec2 p) const {
    switch (kind_) {
        case Kind::Solid:
            return solid_;
        case Kind::Linear: {
            const Vec2 d = to_ - from_;
            const float len2 = d.dot(d);
            // Projects the point onto the gradient axis: from (0, 0) to (0, 100), the point (30,
            // 25) gives 2500 / 10000 = 0.25. Coinciding ends would divide by zero, so they use t =
            // 0.
            return lookup(len2 > 0 ? (p - from_).dot(d) / len2 : 0);
        }
        case Kind::Radial: {
            const Vec2 d = p - from_;
            const float u = d.x * scale_.x, v = d.y * scale_.y;
            return lookup(std::sqrt(u * u + v * v));
        }
        case Kind::Custom:
            return custom_(p);
    }
    return solid_;
}

constexpr int kTableSize = 1024;

void Paint::row(int y, int x0, int count, Color* out) const {
    const float py = y + 0.5f;
    switch (kind_) {
        case Kind::Solid:
            std::fill(out, out + count, solid_);
            return;
        case Kind::Linear: {
            const Vec2 d = to_ - from_;
            const float len2 = d.dot(d);
            if (len2 <= 0) {
                std::fill(out, out + count, lookup(0));
                return;
            }
            // t is linear in x along a row.
            const float dt = d.x / len2;
            // Only the first pixel needs the full projection; the rest add dt. The half pixels
            // sample at centres, matching what at gives there.
            float t = ((x0 + 0.5f - from_.x) * d.x + (py - from_.y) * d.y) / len2;
            for (int i = 0; i < count; ++i, t += dt) out[i] = lookup(t);
            return;
        }
        case Kind::Radial: {
            const float v = (py - from_.y) * scale_.y;
            for (int i = 0; i < count; ++i) {
                const float u = (x0 + i + 0.5f - from_.x) * scale_.x;
                out[i] = lookup(std::sqrt(u * u + v * v));
            }
            return;
        }
        case Kind::Custom:
            for (int i = 0; i < count; ++i) out[i] = custom_({x0 + i + 0.5f, py});
            return;
    }
}

void Paint::buildTable() {
    // The extra entry gives t = 1 a slot of its own, so the last colour is reached exactly.
    table_.resize(kTableSize + 1);
    for (int i = 0; i <= kTableSize; ++i) table_[i] = stopsAt(float(i) / kTableSize);
}

Color Paint::lookup(float t) const {
    if (t <= 0) return table_.front();
    if (t >= 1) return table_.back();
    // Rounds to the nearest entry: t = 0.3 gives 307.2 and reads entry 307. The two checks above
    // keep the index inside the table.
    return table_[static_cast<int>(t * kTableSize + 0.5f)];
}

// Stops must be in ascending order. The early returns leave t strictly between the first and last
// stop, so the search ends on a valid pair: with stops at 0, 0.5 and 1, t = 0.75 blends the last
// two with f = 0.5. Two stops at the same position make a hard edge.
Color Paint::stopsAt(float t) const {
    if (stops_.empty()) return {0, 0, 0, 0};
    if (t <= stops_.front().at) return stops_.front().color;
    if (t >= stops_.back().at) return stops_.back().color;
    size_t i = 1;
    while (i < stops_.size() && stops_[i].at < t) ++i;
    const ColorStop& a = stops_[i - 1];
    const ColorStop& b = stops_[i];
    const float span = b.at - a.at;
    const float f = span > 0 ? (t - a.at) / span : 1;
    // Blend premultiplied so that fading to a transparent stop keeps its hue.
    const float alpha = a.color.a + (b.color.a - a.color.a) * f;
    // Returning here avoids dividing by a zero alpha in channel.
    if (alpha <= 0) return {a.color.r, a.color.g, a.color.b, 0};
    const auto channel = [&](float ca, float cb) {
        return (ca * a.color.a * (1 - f) + cb * b.color.a * f) / alpha;
    };
    return {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g),
            channel(a.color.b, b.color.b), alpha};
}

}  // namespace rb::art
