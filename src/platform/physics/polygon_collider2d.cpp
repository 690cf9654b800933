/*
 * Turns an outline of points into convex parts in the body's space and checks the outline when it
 * is loaded.
 */
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/physics_settings.h"

#include <algorithm>

#include "platform/core/fields.h"
#include "platform/physics/convex_parts.h"

namespace rb {

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

void PolygonCollider2D::buildParts(const Affine2& toBody, std::vector<Part>& out) const {
    Polygon2 outline;
    outline.reserve(points_.size());
    // The offset is added before the transform, so it is carried through toBody along with the
    // point.
    for (const Vec2 p : points_) outline.push_back(toBody.apply(p + offset()));
    std::vector<Polygon2> pieces;
    splitIntoConvexParts(std::move(outline), pieces);
    for (const Polygon2& piece : pieces) {
        Part p;
        // A part has a fixed number of point slots; the smaller size keeps the copy within both
        // arrays.
        p.count = static_cast<int>(std::min(piece.size(), p.points.size()));
        for (int i = 0; i < p.count; ++i) p.points[i] = piece[i];
        out.push_back(p);
    }
}

void PolygonCollider2D::reflectShape(Fields& f) {
    f("points", points_, physics::kOffsetRange);
    // An empty outline is accepted, while one or two points are reported and dropped.
    if (f.mode() == Fields::Mode::Load && !points_.empty() && points_.size() < 3) {
        f.error("field 'points': an outline needs at least 3 points, got " +
                std::to_string(points_.size()));
        points_.clear();
    }
}

}  // namespace rb
