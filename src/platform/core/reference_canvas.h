#pragma once
// The reference canvas: UI positions are given in its units (1920 x 1080,
// origin bottom left, y up) and a window of any other size shows it scaled to
// fit. Runs without a window use a display of exactly this size.
#include "platform/core/math.h"

namespace rb {

inline constexpr int kReferenceWidth = 1920;
inline constexpr int kReferenceHeight = 1080;
inline constexpr Vec2 kReferenceCanvas{kReferenceWidth, kReferenceHeight};

}  // namespace rb
