/*
 * Builds, combines and inverts transforms that act on column vectors: apply multiplies by m and
 * then adds t. Products therefore read right to left, the right-hand transform acting first.
 */
#include "platform/core/mat34.h"

namespace rb {

Mat34 Mat34::trs(Vec3 p, Vec3 e, Vec3 s) {
    const float cx = std::cos(e.x * kDegToRad), sx = std::sin(e.x * kDegToRad);
    const float cy = std::cos(e.y * kDegToRad), sy = std::sin(e.y * kDegToRad);
    const float cz = std::cos(e.z * kDegToRad), sz = std::sin(e.z * kDegToRad);
    // R = Ry * Rx * Rz
    const float r[3][3] = {
        {cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
        {cx * sz, cx * cz, -sx},
        {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx},
    };
    Mat34 out;
    for (int i = 0; i < 3; ++i) {
        // Scaling the columns applies the scale before the rotation. With scale 2, a z turn of 90
        // and position (5, 0, 0), the point (1, 0, 0) goes to (0, 2, 0) and ends at (5, 2, 0).
        out.m[i][0] = r[i][0] * s.x;
        out.m[i][1] = r[i][1] * s.y;
        out.m[i][2] = r[i][2] * s.z;
    }
    out.t = p;
    return out;
}

Mat34 Mat34::operator*(const Mat34& o) const {
    Mat34 out;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    // The right-hand translation is a point in this transform's space, so it is turned, scaled and
    // shifted.
    out.t = apply(o.t);
    return out;
}

Vec3 Mat34::apply(Vec3 p) const {
    return applyVector(p) + t;
}

Vec3 Mat34::applyVector(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Mat34 Mat34::inverse() const {
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float g = m[2][0], h = m[2][1], k = m[2][2];
    const float A = e * k - f * h, B = -(d * k - f * g), C = d * h - e * g;
    // For a matrix from trs this is the product of the three scales: 0.00001 on each axis gives
    // about 1e-15 and takes the branch below.
    const float det = a * A + b * B + c * C;
    Mat34 out;
    if (std::fabs(det) < 1e-12f) {
        // A zero scale has no inverse; keep positions finite rather than exploding.
        out.t = Vec3{} - t;
        return out;
    }
    const float inv = 1.0f / det;
    out.m[0][0] = A * inv;
    out.m[0][1] = -(b * k - c * h) * inv;
    out.m[0][2] = (b * f - c * e) * inv;
    out.m[1][0] = B * inv;
    out.m[1][1] = (a * k - c * g) * inv;
    out.m[1][2] = -(a * f - c * d) * inv;
    out.m[2][0] = C * inv;
    out.m[2][1] = -(a * h - b * g) * inv;
    out.m[2][2] = (a * e - b * d) * inv;
    // Undoing q = M * p + t gives p = inverse(M) * q - inverse(M) * t, so the new translation is
    // the old one through the inverse, negated.
    const Vec3 nt = out.applyVector(t);
    out.t = Vec3{-nt.x, -nt.y, -nt.z};
    return out;
}

}  // namespace rb
