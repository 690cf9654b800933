#include "platform/ui/canvas_mapping.h"

#include <algorithm>

namespace rb {

CanvasMapping CanvasMapping::fit(Vec2 reference, int screenWidth, int screenHeight) {
    CanvasMapping m;
    // A degenerate reference or window maps 1:1 rather than dividing by zero.
    m.reference = {std::max(reference.x, 1.0f), std::max(reference.y, 1.0f)};
    m.screen = {static_cast<float>(std::max(screenWidth, 1)),
                static_cast<float>(std::max(screenHeight, 1))};
    m.scale = std::min(m.screen.x / m.reference.x, m.screen.y / m.reference.y);
    m.offset = (m.screen - m.reference * m.scale) * 0.5f;
    return m;
}

}  // namespace rb
