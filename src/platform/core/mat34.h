#pragma once
// Affine 3D transform (3x3 linear part and a translation), enough for scene
// transforms: 2D play with Euler angles whose x and y turns are drawn projected.
#include "platform/core/math.h"

namespace rb {

struct Mat34 {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 t;

    // Unity-style Euler order: z first, then x, then y; degrees.
    static Mat34 trs(Vec3 position, Vec3 eulerDegrees, Vec3 scale);
    Mat34 operator*(const Mat34& o) const;
    Vec3 apply(Vec3 p) const;        // point
    Vec3 applyVector(Vec3 v) const;  // direction, no translation
    Mat34 inverse() const;
};

}  // namespace rb
