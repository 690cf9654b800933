/*
 * Describes a box as one four-cornered part, mapped corner by corner into the body's frame so that
 * turn, scale and skew carry over.
 */
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_settings.h"

#include <algorithm>

#include "platform/core/fields.h"

namespace rb {

void BoxCollider2D::setSize(Vec2 size) {
    size_ = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
    shapeChanged();
}

void BoxCollider2D::buildParts(const Affine2& toBody, std::vector<Part>& out) const {
    const Vec2 h = size_ * 0.5f, o = offset();
    Part p;
    p.count = 4;
    // Corners run counterclockwise in local space: size (2, 1) without offset starts at (-1,
    // -0.5), then (1, -0.5).
    p.points[0] = toBody.apply({o.x - h.x, o.y - h.y});
    p.points[1] = toBody.apply({o.x + h.x, o.y - h.y});
    p.points[2] = toBody.apply({o.x + h.x, o.y + h.y});
    p.points[3] = toBody.apply({o.x - h.x, o.y + h.y});
    out.push_back(p);
}

void BoxCollider2D::reflectShape(Fields& f) {
    f("size", size_, physics::kSizeRange);
    // Negated so that NaN fails too.
    if (f.mode() == Fields::Mode::Load && !(size_.x >= 0 && size_.y >= 0)) {
        f.error("field 'size': must not be negative");
        size_ = {1, 1};
    }
}

}  // namespace rb
