#pragma once
// A finger for benchmarks: presses at the middle of the screen, drags back
// and around for a second, lets go (an aim and a shot in a level).
#include "platform/core/math.h"

namespace rb {

class GameHost;

class PointerDrag {
public:
    static constexpr int kPressFrame = 0;
    static constexpr int kReleaseFrame = 61;

    explicit PointerDrag(GameHost& host) : host_(host) {}
    // Queues the pointer event of this frame of the gesture (0: press,
    // 1..60: moves, 61: release, later: nothing).
    void step(int frame);
    // Where the finger is at that frame, in window pixels (origin top left).
    Vec2 fingerAt(int frame) const;

private:
    GameHost& host_;
};

}  // namespace rb
