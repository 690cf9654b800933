/*
 * Turns geometric shapes into masks that hold, for each pixel, how much of it is covered, from 0
 * to 1. Round shapes work out a padded pixel box, measure a signed distance from each pixel centre
 * to the outline (negative inside) and pass it through one shared ramp that applies softness,
 * stroke and growth. Boxes and polygons measure covered area directly. The point builders at the
 * end return plain corner lists that can be handed to the polygon and polyline code.
 */
#include "art/shapes.h"

#include <algorithm>
#include <cmath>

namespace rb::art {

namespace {

float coverage(float distance, const Edge& e) {
    float d = distance - e.grow;
    if (e.stroke > 0) d = std::fabs(d) - e.stroke * 0.5f;
    return std::clamp(0.5f - d / std::max(e.soft, 1e-3f), 0.0f, 1.0f);
}

// How far beyond a shape's own extent its mask can reach.
float reach(const Edge& e) {
    // The ramp ends half of soft beyond the edge, so this leaves spare room; a default edge gives
    // 2. Negative growth is not subtracted, which only makes the box larger than needed.
    return std::max(0.0f, e.grow) + e.stroke * 0.5f + e.soft + 1;
}

// The distance function is called with pixel centres in image coordinates, while the row is
// indexed from the mask's own left edge.
template <class Distance>
Mask fromDistance(PixelRect bounds, const Edge& e, Distance&& distance) {
    Mask m(bounds);
    const PixelRect& r = m.rect();
    for (int y = r.y0; y < r.y1; ++y) {
        float* row = m.row(y);
        const float py = y + 0.5f;
        for (int x = r.x0; x < r.x1; ++x) row[x - r.x0] = coverage(distance(x + 0.5f, py), e);
    }
    return m;
}

PixelRect around(Vec2 c, float rx, float ry, const Edge& e, PixelRect clip) {
    const float g = reach(e);
    return pixelsOf(c.x - rx - g, c.y - ry - g, c.x + rx + g, c.y + ry + g).intersect(clip);
}

float segmentParam(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = ab.dot(ab);
    // Limiting t to 0..1 gives segments round ends. A segment of zero length uses t = 0, so it is
    // measured as a single point.
    return len2 > 0 ? std::clamp((p - a).dot(ab) / len2, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

Mask circle(Vec2 c, float radius, Edge edge, PixelRect clip) {
    return fromDistance(around(c, radius, radius, edge, clip), edge, [&](float x, float y) {
        const float dx = x - c.x, dy = y - c.y;
        return std::sqrt(dx * dx + dy * dy) - radius;
    });
}

Mask ellipse(Vec2 c, float rx, float ry, float degrees, Edge edge, PixelRect clip) {
    // The larger radius on both axes keeps the box big enough at any angle.
    const float big = std::max(rx, ry);
    // Pixels are turned by the opposite angle into the ellipse's own axes, where the formula needs
    // no rotation. Both radii must be above zero because they are divisors.
    const float cs = std::cos(-degrees * kDegToRad), sn = std::sin(-degrees * kDegToRad);
    return fromDistance(around(c, big, big, edge, clip), edge, [&](float x, float y) {
        const float dx = x - c.x, dy = y - c.y;
        const float lx = dx * cs - dy * sn, ly = dx * sn + dy * cs;
        const float ux = lx / rx, uy = ly / ry;
        const float k = std::sqrt(ux * ux + uy * uy);
        // The gradient cannot be computed at the centre, where k is 0; the nearest outline point
        // there is the smaller radius away.
        if (k < 1e-4f) return -std::min(rx, ry);
        // First-order distance: the implicit value over its gradient.
        const float gx = ux / rx, gy = uy / ry;
        // With radii 20 and 10, a point 22 along the long axis has k = 1.1 and grad = 0.05, so the
        // result is 0.1 / 0.05 = 2 pixels outside.
        const float grad = std::sqrt(gx * gx + gy * gy) / k;
        return (k - 1) / grad;
    });
}

Mask rect(float x0, float y0, float x1, float y1, PixelRect clip) {
    Mask m(pixelsOf(x0, y0, x1, y1).intersect(clip));
    const PixelRect& r = m.rect();
    const auto span = [](int i, float lo, float hi) {
        // Length of pixel i that lies between lo and hi: with lo = 3.25, pixel 3 gets 0.75. A
        // corner pixel multiplies its two lengths.
        return std::clamp(std::min(i + 1.0f, hi) - std::max(float(i), lo), 0.0f, 1.0f);
    };
    std::vector<float> across(r.width());
    for (int x = r.x0; x < r.x1; ++x) across[x - r.x0] = span(x, x0, x1);
    for (int y = r.y0; y < r.y1; ++y) {
        const float down = span(y, y0, y1);
        float* row = m.row(y);
        for (int i = 0; i < r.width(); ++i) row[i] = across[i] * down;
    }
    return m;
}

Mask roundRect(Vec2 c, Vec2 half, float cornerRadius, float degrees, Edge edge, PixelRect clip) {
    // A sharp, unturned box with a plain edge takes the exact area path. Growth moves the sides
    // here and keeps the corners square, whereas the distance path below rounds them.
    if (cornerRadius <= 0 && degrees == 0 && edge.soft == 1 && edge.stroke == 0) {
        const float g = edge.grow;
        return rect(c.x - half.x - g, c.y - half.y - g, c.x + half.x + g, c.y + half.y + g, clip);
    }
    // A radius above the shorter half side would turn the inner box inside out, so it is limited
    // to that.
    const float rad = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
    const float cs = std::cos(-degrees * kDegToRad), sn = std::sin(-degrees * kDegToRad);
    // A turned box can reach as far as its half diagonal in any direction.
    const float ext = degrees == 0 ? 0 : std::hypot(half.x, half.y);
    const float ex = degrees == 0 ? half.x : ext, ey = degrees == 0 ? half.y : ext;
    return fromDistance(around(c, ex, ey, edge, clip), edge, [&](float x, float y) {
        const float dx = x - c.x, dy = y - c.y;
        const float lx = dx * cs - dy * sn, ly = dx * sn + dy * cs;
        const float qx = std::fabs(lx) - (half.x - rad), qy = std::fabs(ly) - (half.y - rad);
        // qx and qy are measured from the inner box that holds the corner centres. Unless both are
        // positive, the nearest side decides; otherwise the corner circle does. With half size 12
        // x 14 and radius 6, the point (9, 12) gives qx 3 and qy 4, so 5 - 6 = -1, just inside.
        if (qx <= 0 || qy <= 0) return std::max(qx, qy) - rad;
        return std::sqrt(qx * qx + qy * qy) - rad;
    });
}

Mask capsule(Vec2 a, Vec2 b, float ra, float rb, Edge edge, PixelRect clip) {
    const float g = reach(edge) + std::max(ra, rb);
    const PixelRect bounds = pixelsOf(std::min(a.x, b.x) - g, std::min(a.y, b.y) - g,
                                      std::max(a.x, b.x) + g, std::max(a.y, b.y) + g)
                                 .intersect(clip);
    return fromDistance(bounds, edge, [&](float x, float y) {
        const Vec2 p{x, y};
        const float t = segmentParam(p, a, b);
        // The radius follows t along the centre line: halfway between radii 10 and 4 it is 7.
        return (p - (a + (b - a) * t)).length() - (ra + (rb - ra) * t);
    });
}

Mask polyline(const std::vector<Vec2>& pts, float width, bool closed, Edge edge, PixelRect clip) {
    // No points give an empty mask and a single point gives a round dot.
    if (pts.empty()) return {};
    if (pts.size() == 1) return circle(pts[0], width * 0.5f, edge, clip);
    const float g = reach(edge) + width * 0.5f;
    float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (const Vec2& p : pts) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    Mask out(pixelsOf(minX - g, minY - g, maxX + g, maxY + g).intersect(clip));
    // The union of round-ended segments is the coverage of the nearest one, and
    // coverage falls with distance, so the union is the maximum of the parts.
    const size_t n = closed ? pts.size() : pts.size() - 1;
    const float radius = width * 0.5f;
    for (size_t i = 0; i < n; ++i) {
        // The modulo only wraps for a closed line, where the last segment returns to the first
        // point.
        const Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
        const PixelRect part = pixelsOf(std::min(a.x, b.x) - g, std::min(a.y, b.y) - g,
                                        std::max(a.x, b.x) + g, std::max(a.y, b.y) + g)
                                   .intersect(out.rect());
        for (int y = part.y0; y < part.y1; ++y) {
            // Shifted back by the mask's left edge so that row[x] takes image columns directly.
            float* row = out.row(y) - out.rect().x0;
            for (int x = part.x0; x < part.x1; ++x) {
                const Vec2 p{x + 0.5f, y + 0.5f};
                const float t = segmentParam(p, a, b);
                const float c = coverage((p - (a + (b - a) * t)).length() - radius, edge);
                row[x] = std::max(row[x], c);
            }
        }
    }
    return out;
}

Mask polygon(const std::vector<Vec2>& pts, PixelRect clip) {
    if (pts.size() < 3) return {};
    float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (const Vec2& p : pts) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    Mask m(pixelsOf(minX, minY, maxX, maxY).intersect(clip));
    if (m.empty()) return m;
    const PixelRect& r = m.rect();
    constexpr int kSub = 16;
    constexpr float kWeight = 1.0f / kSub;

    // y0 is always the smaller end, x0 is the x there, and slope is the change of x per unit of y.
    // dir remembers whether the edge originally ran down (1) or up (-1).
    struct EdgeLine {
        float y0, y1, x0, slope;
        int dir;
    };
    std::vector<EdgeLine> edges;
    for (size_t i = 0; i < pts.size(); ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
        // A level edge would divide by zero in the slope, and the edges that meet it already bound
        // the area.
        if (a.y == b.y) continue;
        int dir = 1;
        if (a.y > b.y) std::swap(a, b), dir = -1;
        edges.push_back({a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y), dir});
    }

    const int w = r.width();
    // cover: partial pixels at span ends; delta: +1/-1 run starts for a prefix sum.
    std::vector<float> cover(w + 2), delta(w + 2);
    std::vector<std::pair<float, int>> hits;
    std::vector<const EdgeLine*> rowEdges;
    for (int y = r.y0; y < r.y1; ++y) {
        std::fill(cover.begin(), cover.end(), 0.0f);
        std::fill(delta.begin(), delta.end(), 0.0f);
        rowEdges.clear();
        for (const EdgeLine& e : edges)
            if (e.y1 > y && e.y0 < y + 1) rowEdges.push_back(&e);
        if (rowEdges.empty()) continue;
        for (int s = 0; s < kSub; ++s) {
            // Samples sit in the middle of each sub-scanline, from y + 1/32 to y + 31/32.
            const float sy = y + (s + 0.5f) * kWeight;
            hits.clear();
            // The range includes the upper end but not the lower, so a corner shared by two edges
            // running the same way counts once.
            for (const EdgeLine* e : rowEdges)
                if (sy >= e->y0 && sy < e->y1)
                    hits.push_back({e->x0 + (sy - e->y0) * e->slope, e->dir});
            std::sort(hits.begin(), hits.end());
            int winding = 0;
            for (size_t i = 0; i + 1 < hits.size(); ++i) {
                // The gap to the next hit is filled while the sum is not zero. Directions 1, -1,
                // 1, -1 give 1, 0, 1 and leave a hole; 1, 1, -1, -1 give 1, 2, 1 and fill
                // throughout.
                winding += hits[i].second;
                if (winding == 0) continue;
                const float xa = std::clamp(hits[i].first - r.x0, 0.0f, float(w));
                const float xb = std::clamp(hits[i + 1].first - r.x0, 0.0f, float(w));
                if (xb <= xa) continue;
                // xb may equal w, so index w is written too; the buffers are longer than the row
                // for this.
                const int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
                if (ia == ib) {
                    cover[ia] += (xb - xa) * kWeight;
                } else {
                    // A span from 2.25 to 5.5 adds 0.75 to pixel 2 and 0.5 to pixel 5, and the
                    // deltas at 3 and 5 fill pixels 3 and 4, all scaled by 1/16.
                    cover[ia] += (ia + 1 - xa) * kWeight;
                    delta[ia + 1] += kWeight;
                    delta[ib] -= kWeight;
                    cover[ib] += (xb - ib) * kWeight;
                }
            }
        }
        float* row = m.row(y);
        float run = 0;
        for (int x = 0; x < w; ++x) {
            run += delta[x];
            row[x] = std::clamp(run + cover[x], 0.0f, 1.0f);
        }
    }
    return m;
}

std::vector<Vec2> arcPoints(Vec2 c, float rx, float ry, float from, float to, int segments) {
    std::vector<Vec2> out;
    // Keeps the division below valid. Both ends are included, so 3 segments from 0 to 90 give
    // points at 0, 30, 60 and 90 degrees.
    segments = std::max(segments, 1);
    for (int i = 0; i <= segments; ++i) {
        const float a = (from + (to - from) * i / segments) * kDegToRad;
        out.push_back({c.x + std::cos(a) * rx, c.y + std::sin(a) * ry});
    }
    return out;
}

std::vector<Vec2> starPoints(Vec2 c, float outer, float inner, int tips, float degrees) {
    std::vector<Vec2> out;
    for (int i = 0; i < tips * 2; ++i) {
        // Tips and notches alternate in steps of 180 / tips, or 36 degrees for five tips. With y
        // down, -90 points the first tip up.
        const float a = (degrees + 180.0f * i / tips) * kDegToRad;
        const float r = i % 2 ? inner : outer;
        out.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return out;
}

// The first corner is not repeated at the end, because polygon joins the last point to the first
// itself.
std::vector<Vec2> regularPolygon(Vec2 c, float radius, int sides, float degrees) {
    std::vector<Vec2> out;
    for (int i = 0; i < sides; ++i) {
        const float a = (degrees + 360.0f * i / sides) * kDegToRad;
        out.push_back({c.x + std::cos(a) * radius, c.y + std::sin(a) * radius});
    }
    return out;
}

}  // namespace rb::art
