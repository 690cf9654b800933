#pragma once
// Splitting a polygon into convex pieces that Box2D accepts: at most eight
// points each, no sliver edges, some area.
#include <vector>

#include "platform/core/math.h"

namespace rb {

using Polygon2 = std::vector<Vec2>;

// A simple polygon (either winding, convex or not) into convex pieces. A
// self-crossing outline falls back to its convex hull; an outline without area
// gives nothing.
void splitIntoConvexParts(Polygon2 outline, std::vector<Polygon2>& out);

// Whether Box2D can take these points as one polygon.
bool usableConvex(const Vec2* points, int count);

// Positive for counter-clockwise outlines.
float signedArea(const Vec2* points, int count);

}  // namespace rb
