#pragma once
// Shapes as coverage masks, in pixel coordinates (x right, y down; pixel (i, j)
// covers [i, i+1) x [j, j+1)). Round shapes are measured by their distance to
// the outline, polygons by scanlines with sub-scanline coverage.
#include <vector>

#include "art/mask.h"
#include "platform/core/math.h"

namespace rb::art {

struct Edge {
    float soft = 1;    // width of the edge ramp in pixels; 1 is plain anti-aliasing
    float stroke = 0;  // 0 fills; > 0 covers only a band this wide centred on the outline
    float grow = 0;    // moves the outline outward (negative: inward), in pixels
};

constexpr PixelRect kNoClip{-100000, -100000, 100000, 100000};

Mask circle(Vec2 centre, float radius, Edge edge = {}, PixelRect clip = kNoClip);
Mask ellipse(Vec2 centre, float rx, float ry, float degrees = 0, Edge edge = {},
             PixelRect clip = kNoClip);
// An axis-aligned box with exact coverage along its edges.
Mask rect(float x0, float y0, float x1, float y1, PixelRect clip = kNoClip);
// A box of the given half size with rounded corners, turned by degrees about its centre.
Mask roundRect(Vec2 centre, Vec2 halfSize, float cornerRadius, float degrees = 0, Edge edge = {},
               PixelRect clip = kNoClip);
// A thick line with round ends; the radius may change from a to b.
Mask capsule(Vec2 a, Vec2 b, float radiusA, float radiusB, Edge edge = {},
             PixelRect clip = kNoClip);
inline Mask capsule(Vec2 a, Vec2 b, float radius, Edge edge = {}, PixelRect clip = kNoClip) {
    return capsule(a, b, radius, radius, edge, clip);
}
// A thick polyline with round joins and ends.
Mask polyline(const std::vector<Vec2>& points, float width, bool closed = false, Edge edge = {},
              PixelRect clip = kNoClip);
// Filled polygon, convex or not, non-zero winding; 16 sub-scanlines per pixel row
// and exact horizontal coverage.
Mask polygon(const std::vector<Vec2>& points, PixelRect clip = kNoClip);

// Points along shapes, for polygons and polylines.
std::vector<Vec2> arcPoints(Vec2 centre, float rx, float ry, float fromDegrees, float toDegrees,
                            int segments);
std::vector<Vec2> starPoints(Vec2 centre, float outer, float inner, int tips, float degrees = -90);
std::vector<Vec2> regularPolygon(Vec2 centre, float radius, int sides, float degrees = -90);

}  // namespace rb::art
