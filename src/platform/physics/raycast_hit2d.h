#pragma once
// The nearest collider a ray met; empty (false) when it met none.
#include "platform/core/math.h"

namespace rb {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // null for a static collider
    Vec2 point;                        // world point of the hit
    Vec2 normal;                       // surface normal there, unit length
    float distance = 0;                // from the ray's origin
    float fraction = 0;                // of the ray's length

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace rb
