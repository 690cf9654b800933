/*
 * Maps a progress between 0 and 1 onto an easing curve. evaluate() settles both ends first, so the
 * formulas see only values strictly in between. The overshoot matters to the back curves and, as a
 * number of parts, to the flash. The name functions use the enum's value as an index into one
 * table, so the two must keep the same order.
 */
#include "platform/tween/ease.h"

#include <algorithm>
#include <cmath>

namespace rb {

namespace {

constexpr float kPi = 3.14159265358979f;

// Four parabolas of equal steepness, each shifted and lifted so that neighbours meet at 1: at t =
// 1/2.75 the first gives 1, and the second gives 0.25 + 0.75.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float flash(float t, float parts) {
    // Parts are counted back from the end, so the last one is 1. With 3 parts, t = 0.2 gives 1,
    // 0.5 gives 0 and 0.9 gives 1.
    const int n = std::max(1, static_cast<int>(std::lround(parts)));
    const int part = std::min(n - 1, static_cast<int>(t * n));
    return (n - 1 - part) % 2 == 0 ? 1.0f : 0.0f;
}

}  // namespace

float defaultOvershoot(Ease ease) {
    switch (ease) {
        case Ease::OutBack:
        case Ease::InBack:
            return 1.70158f;
        case Ease::Flash:
            return 3;
        default:
            return 0;
    }
}

float evaluate(Ease ease, float t, float overshoot) {
    // Written as a negation so that NaN gives 0 as well.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    const float s = overshoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::OutBack: {
            const float u = t - 1;
            // Runs past 1 before settling: with s = 1.70158, t = 0.5 gives about 1.088.
            return 1 + (s + 1) * u * u * u + s * u * u;
        }
        case Ease::InBack:
            return (s + 1) * t * t * t - s * t * t;
        case Ease::OutElastic:
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::Flash:
            return flash(t, s);
    }
    return t;
}

const char* easeName(Ease ease) {
    const auto names = enumNames(Ease{});
    const auto i = static_cast<size_t>(ease);
    return i < names.size() ? names[i] : "?";
}

bool easeFromName(std::string_view name, Ease& out) {
    const auto names = enumNames(Ease{});
    // The match is exact, and out stays untouched when no name fits.
    for (size_t i = 0; i < names.size(); ++i)
        if (name == names[i]) {
            out = static_cast<Ease>(i);
            return true;
        }
    return false;
}

}  // namespace rb
