/*
 * Plays a scripted drag, one pointer event per frame: moves at the screen centre, a press there,
 * moves to the left of it, then a release. Later frames send nothing.
 */
#include "app/pointer_drag.h"

#include <cmath>

#include "app/game_host.h"
#include "platform/input/input.h"
#include "platform/input/input_event.h"

namespace rb {

Vec2 PointerDrag::fingerAt(int frame) const {
    const Runtime& rt = host_.runtime();
    const Vec2 centre{rt.screenWidth() * 0.5f, rt.screenHeight() * 0.5f};
    if (frame <= kPressFrame) return centre;
    // Pulled back to the left, sweeping the aim up and down a little.
    const float angle = (-10.0f + static_cast<float>(frame % 40)) * 0.01745329f;
    // The angle runs from -10 to 29 degrees over 40 frames; on a 720-pixel-high screen the pull is
    // 144 pixels.
    const float pull = rt.screenHeight() * 0.2f;
    return {centre.x - std::cos(angle) * pull, centre.y + std::sin(angle) * pull};
}

void PointerDrag::step(int frame) {
    InputEvent e;
    if (frame == kPressFrame)
        e.kind = InputEvent::Kind::PointerDown;
    else if (frame < kReleaseFrame)
        e.kind = InputEvent::Kind::PointerMove;
    else if (frame == kReleaseFrame)
        e.kind = InputEvent::Kind::PointerUp;
    else
        return;
    e.pos = fingerAt(frame);
    host_.input().queue(e);
}

}  // namespace rb
