/*
 * Turns an outline into counter-clockwise convex pieces by cleaning it, fixing its winding and
 * then choosing a method. A convex outline is fanned from its first point, and a concave one is
 * cut into triangles by ear clipping. When no ear can be found, or the signed area nearly cancels
 * out, the convex hull stands in for the outline. The helpers rely on that order: the convexity
 * test, the fan and the ear search expect counter-clockwise points.
 */
#include "platform/physics/convex_parts.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/physics_settings.h"

namespace rb {

namespace {

constexpr int kMaxPoints = b2_maxPolygonVertices;
// Box2D welds points closer than half a slop; keep well clear of that.
constexpr float kMinEdge = 2.0f * b2_linearSlop;

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
float dist2(Vec2 a, Vec2 b) {
    return (a - b).dot(a - b);
}

bool finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Drops repeated and collinear points, which would stall the ear search.
Polygon2 cleaned(const Polygon2& in) {
    // The first pass compares with the last point kept, not the last one read, so a run of tiny
    // steps cannot slip through. The tail is then checked against the front, as the outline is
    // closed.
    Polygon2 out;
    for (const Vec2 p : in)
        if (out.empty() || dist2(out.back(), p) > kMinEdge * kMinEdge) out.push_back(p);
    while (out.size() > 1 && dist2(out.front(), out.back()) <= kMinEdge * kMinEdge) out.pop_back();
    // Removing a point changes the corners of its neighbours and makes the loop skip one, so
    // passes repeat until one removes nothing.
    bool removed = true;
    while (removed && out.size() >= 3) {
        removed = false;
        for (size_t i = 0; i < out.size() && out.size() >= 3; ++i) {
            const Vec2 a = out[(i + out.size() - 1) % out.size()], b = out[i],
                       c = out[(i + 1) % out.size()];
            // The cross product divided by both edge lengths is the sine of the turn, so the
            // tolerance does not depend on the polygon's size. Spikes that fold straight back are
            // dropped too.
            const float scale = std::sqrt(dist2(a, b) * dist2(b, c));
            if (std::fabs(cross(b - a, c - b)) <= 1e-6f * scale) {
                out.erase(out.begin() + static_cast<long>(i));
                removed = true;
            }
        }
    }
    return out;
}

// Expects counter-clockwise order; a clockwise convex outline would fail at its first real corner.
bool isConvex(const Polygon2& p) {
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        if (cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]) < 0) return false;
    return true;
}

// Counter-clockwise pieces of a convex outline, fanned from its first point.
void fan(const Polygon2& p, std::vector<Polygon2>& out) {
    const size_t n = p.size();
    if (n <= static_cast<size_t>(kMaxPoints)) {
        out.push_back(p);
        return;
    }
    // Each piece is the first point plus up to seven others, and the step of six repeats the last
    // one so that neighbours share an edge. Ten points give 0 to 7, then 0, 7, 8, 9. The loop
    // condition leaves at least two points beside the first, so no piece is smaller than a
    // triangle.
    for (size_t i = 1; i + 1 < n; i += kMaxPoints - 2) {
        Polygon2 piece{p[0]};
        for (size_t j = i; j < std::min(n, i + kMaxPoints - 1); ++j) piece.push_back(p[j]);
        out.push_back(std::move(piece));
    }
}

// The border counts as inside, so a point lying on an ear's edge also blocks that ear.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

// Ear clipping of a counter-clockwise simple outline; false if it is not simple.
bool earClip(const Polygon2& p, std::vector<Polygon2>& out) {
    std::vector<size_t> left(p.size());
    for (size_t i = 0; i < left.size(); ++i) left[i] = i;
    // Ears are gathered here first, so a failed search leaves the caller's list untouched and the
    // hull can be used instead.
    std::vector<Polygon2> ears;
    while (left.size() > 3) {
        bool clipped = false;
        const size_t m = left.size();
        for (size_t k = 0; k < m && !clipped; ++k) {
            const size_t ia = left[(k + m - 1) % m], ib = left[k], ic = left[(k + 1) % m];
            const Vec2 a = p[ia], b = p[ib], c = p[ic];
            if (cross(b - a, c - b) <= 0) continue;  // a reflex corner is no ear
            bool empty = true;
            for (const size_t j : left)
                if (j != ia && j != ib && j != ic && insideTriangle(p[j], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            ears.push_back({a, b, c});
            left.erase(left.begin() + static_cast<long>(k));
            clipped = true;
        }
        if (!clipped) return false;
    }
    ears.push_back({p[left[0]], p[left[1]], p[left[2]]});
    for (auto& e : ears) out.push_back(std::move(e));
    return true;
}

// Builds the lower chain from left to right and the upper chain back again, dropping points that
// do not turn left. The result is counter-clockwise without collinear points. It needs a non-empty
// input, since the size minus one would wrap around; callers pass at least three points.
Polygon2 convexHull(Polygon2 p) {
    std::sort(p.begin(), p.end(),
              [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    Polygon2 hull(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(hull[k - 1] - hull[k - 2], p[i] - hull[k - 2]) <= 0) --k;
        hull[k++] = p[i];
    }
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 1] - hull[k - 2], p[i - 1] - hull[k - 2]) <= 0) --k;
        hull[k++] = p[i - 1];
    }
    // The upper chain ends on the starting point again, so the last entry is a repeat.
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

}  // namespace

// Half the sum of the cross products of successive points. The square (0,0), (1,0), (1,1), (0,1)
// sums to 2 and gives 1; reversed, it gives -1.
float signedArea(const Vec2* p, int n) {
    float twice = 0;
    for (int i = 0; i < n; ++i) twice += cross(p[i], p[(i + 1) % n]);
    return twice * 0.5f;
}

bool usableConvex(const Vec2* p, int n) {
    if (n < 3 || n > kMaxPoints) return false;
    for (int i = 0; i < n; ++i) {
        if (!finite(p[i])) return false;
        if (dist2(p[i], p[(i + 1) % n]) <= kMinEdge * kMinEdge) return false;
    }
    const float area = signedArea(p, n);
    if (std::fabs(area) < physics::kMinPolygonArea) return false;
    for (int i = 0; i < n; ++i) {
        const float turn = cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]);
        // Either winding is accepted, but every corner must turn the same way as the area's sign;
        // a straight corner passes.
        if (area > 0 ? turn < 0 : turn > 0) return false;
    }
    return true;
}

void splitIntoConvexParts(Polygon2 outline, std::vector<Polygon2>& out) {
    for (const Vec2 p : outline)
        if (!finite(p)) return;
    Polygon2 p = cleaned(outline);
    if (p.size() < 3) return;
    const float area = signedArea(p.data(), static_cast<int>(p.size()));
    if (std::fabs(area) < physics::kMinPolygonArea) {
        // No net area: a line, or an outline crossing itself into equal halves.
        Polygon2 hull = convexHull(p);
        if (hull.size() >= 3 &&
            signedArea(hull.data(), static_cast<int>(hull.size())) >= physics::kMinPolygonArea)
            fan(hull, out);
        return;
    }
    if (area < 0) std::reverse(p.begin(), p.end());
    if (isConvex(p)) {
        fan(p, out);
        return;
    }
    if (earClip(p, out)) return;
    Polygon2 hull = convexHull(p);
    if (hull.size() >= 3) fan(hull, out);
}

}  // namespace rb
