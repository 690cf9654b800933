/*
 * Describes a circle as one round part whose centre is mapped into the body's frame.
 */
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/physics_settings.h"

#include <algorithm>

#include "platform/core/fields.h"

namespace rb {

void CircleCollider2D::setRadius(float radius) {
    radius_ = std::max(0.0f, radius);
    shapeChanged();
}

void CircleCollider2D::buildParts(const Affine2& toBody, std::vector<Part>& out) const {
    Part p;
    p.circle = true;
    p.center = toBody.apply(offset());
    // Box2D circles cannot be ellipses: radius 0.5 under scales 2 and 3 becomes 1.5.
    p.radius = radius_ * std::max(toBody.scaleX(), toBody.scaleY());
    out.push_back(p);
}

void CircleCollider2D::reflectShape(Fields& f) {
    f("radius", radius_, physics::kSizeRange);
    // Negated so that NaN, too, falls back to the default.
    if (f.mode() == Fields::Mode::Load && !(radius_ >= 0)) {
        f.error("field 'radius': must be 0 or more");
        radius_ = 0.5f;
    }
}

}  // namespace rb
