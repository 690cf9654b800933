#pragma once
// An outline of points in the object's local space (shifted by the offset).
// Concave outlines are split into convex pieces; the outline needs three
// points and some area.
#include <vector>

#include "platform/physics/collider2d.h"

namespace rb {

class PolygonCollider2D final : public Collider2D {
public:
    const char* typeName() const override { return "PolygonCollider2D"; }

    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

protected:
    void buildParts(const Affine2& toBody, std::vector<Part>& out) const override;
    void reflectShape(Fields& f) override;

private:
    // A pentagon, so that a new collider has a visible shape.
    std::vector<Vec2> points_{
        {0, 0.5f}, {-0.48f, 0.15f}, {-0.29f, -0.4f}, {0.29f, -0.4f}, {0.48f, 0.15f}};
};

}  // namespace rb
