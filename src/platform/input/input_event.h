#pragma once
// Raw input as a window back end (or a scenario script) reports it.
#include <string>

#include "platform/core/math.h"

namespace rb {

struct InputEvent {
    enum class Kind {
        PointerDown,  // mouse button 0 pressed
        PointerMove,
        PointerUp,
        TouchDown,  // a finger; id tells which
        TouchMove,
        TouchUp,
        Key,     // a key pressed; key holds its name ("Escape", "G", "F11")
        Wheel,   // the mouse wheel turned; pos.x holds notches, positive towards the end
        Resize,  // the window's drawable size changed; pos holds (w, h)
        Quit,
    };
    Kind kind = Kind::PointerMove;
    Vec2 pos;          // window pixels, origin top left, y down
    long long id = 0;  // finger id for touches
    std::string key;
};

}  // namespace rb
