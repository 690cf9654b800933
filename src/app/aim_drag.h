#pragma once
// Where a finger goes to aim a shot at an angle with a strength, as a player
// would: pressed where no widget takes the pointer and pulled back by the
// controller's own rule, in world units through the main camera. Used by
// `sim`'s aim and by the browser build's tests.
#include <string>

#include "platform/core/math.h"
#include "platform/ui/canvas_mapping.h"

namespace rb {

class GameHost;

// Points in reference-canvas pixels (1920 x 1080, origin top left).
struct AimDrag {
    Vec2 start;
    Vec2 end;
};

// The reference canvas as it sits in the window, whatever the window's shape.
CanvasMapping referenceCanvas(GameHost& host);
// A point where no widget takes the pointer, searched outwards from the centre.
Vec2 freeCanvasPoint(GameHost& host);
// The drag whose angle atan2(-dy, -dx) is `degrees` and whose pull gives
// `strength`; false (and why) when the scene has no camera.
bool aimDrag(GameHost& host, float degrees, float strength, AimDrag& out, std::string& error);

}  // namespace rb
