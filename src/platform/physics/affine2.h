#pragma once
// A 2D affine map (linear part and translation): where a collider's local
// points land in its body's frame.
#include <cmath>

#include "platform/core/mat34.h"

namespace rb {

struct Affine2 {
    // | a b |   | x |   | tx |
    // | c d | * | y | + | ty |
    float a = 1, b = 0, c = 0, d = 1;
    Vec2 t;

    Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + t.x, c * p.x + d * p.y + t.y}; }
    // How much the map stretches each local axis.
    float scaleX() const { return std::sqrt(a * a + c * c); }
    float scaleY() const { return std::sqrt(b * b + d * d); }
    bool mirrors() const { return a * d - b * c < 0; }

    // `world` seen from a frame at `origin` turned by `angle` radians.
    static Affine2 relative(const Mat34& world, Vec2 origin, float angle) {
        const float cs = std::cos(angle), sn = std::sin(angle);
        const Vec2 p{world.t.x - origin.x, world.t.y - origin.y};
        Affine2 out;
        out.a = cs * world.m[0][0] + sn * world.m[1][0];
        out.b = cs * world.m[0][1] + sn * world.m[1][1];
        out.c = -sn * world.m[0][0] + cs * world.m[1][0];
        out.d = -sn * world.m[0][1] + cs * world.m[1][1];
        out.t = {cs * p.x + sn * p.y, -sn * p.x + cs * p.y};
        return out;
    }
};

}  // namespace rb
