#pragma once
// One finger as game code reads it in a frame. The primary pointer (mouse or
// first finger) is always touch 0, so rules written for touches work with a mouse.
#include "platform/core/math.h"

namespace rb {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    Vec2 position;       // screen pixels, origin bottom left, y up
    Vec2 deltaPosition;  // moved since the last frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace rb
