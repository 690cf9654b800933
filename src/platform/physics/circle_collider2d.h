#pragma once
// A circle around the object's origin (shifted by the offset). A non-uniform
// scale takes the larger of the two axes.
#include "platform/physics/collider2d.h"

namespace rb {

class CircleCollider2D final : public Collider2D {
public:
    const char* typeName() const override { return "CircleCollider2D"; }

    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    void buildParts(const Affine2& toBody, std::vector<Part>& out) const override;
    void reflectShape(Fields& f) override;

private:
    float radius_ = 0.5f;
};

}  // namespace rb
