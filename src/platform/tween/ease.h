#pragma once
// Named easing curves: eased progress 0..1 from linear progress 0..1.
#include <array>
#include <string_view>

namespace rb {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
    InBack,
    OutElastic,
    OutBounce,
    // Jumps between the start and end values instead of gliding: the duration
    // is cut into `overshoot` equal parts (3 by default) that show the end and
    // the start in turn, the last part showing the end.
    Flash,
};
constexpr auto enumNames(Ease) {
    return std::array{"Linear",  "InSine",    "OutSine",    "InOutSine", "InQuad",
                      "OutQuad", "InOutQuad", "InCubic",    "OutCubic",  "InOutCubic",
                      "OutBack", "InBack",    "OutElastic", "OutBounce", "Flash"};
}

// What a tween uses when no easing is set.
constexpr Ease kDefaultEase = Ease::OutQuad;

// The easing's own parameter when a tween sets none: the overshoot of the Back
// curves (1.70158, about 10% past the end) and the number of parts of Flash.
float defaultOvershoot(Ease ease);

// Eased progress: 0 at t <= 0 and exactly 1 at t >= 1 for every curve.
float evaluate(Ease ease, float t, float overshoot);
inline float evaluate(Ease ease, float t) {
    return evaluate(ease, t, defaultOvershoot(ease));
}

const char* easeName(Ease ease);
// False when no curve has that name.
bool easeFromName(std::string_view name, Ease& out);

}  // namespace rb
