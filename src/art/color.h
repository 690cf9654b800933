#pragma once
// Colour helpers for drawing: hex literals, mixing, shading.
#include <cstdint>

#include "platform/core/math.h"

namespace rb::art {

constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f,
            alpha};
}

constexpr Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

constexpr Color withAlpha(Color c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

// Towards white (amount > 0) or black (amount < 0), keeping alpha.
constexpr Color shade(Color c, float amount) {
    const Color target = amount > 0 ? Color{1, 1, 1, c.a} : Color{0, 0, 0, c.a};
    return mix(c, target, amount > 0 ? amount : -amount);
}

}  // namespace rb::art
