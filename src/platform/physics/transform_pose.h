#pragma once
// The 2D pose of a transform in the world, read the cheap way for roots
// (whose local values are their world values).
#include "platform/core/transform.h"

namespace rb {

struct Pose2 {
    Vec2 position;
    float degrees = 0;
};

inline Pose2 worldPose(const Transform& t) {
    if (!t.parent()) {
        const Vec3 p = t.localPosition();
        return {{p.x, p.y}, t.localEulerAngles().z};
    }
    const Vec3 p = t.position();
    return {{p.x, p.y}, t.eulerAngles().z};
}

}  // namespace rb
