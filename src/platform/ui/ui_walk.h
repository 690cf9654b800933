#pragma once
// The order in which UI is drawn and hit: canvases by sortingOrder (then
// hierarchy order), and inside a canvas its active objects depth first,
// parents before children, later siblings on top. Hit testing runs the same
// list backwards.
#include <functional>
#include <optional>

#include "platform/core/math.h"
#include "platform/ui/canvas_mapping.h"

namespace rb {

class Canvas;
class GameObject;

// What an object inherits from the widgets above it.
struct WalkState {
    Canvas* canvas = nullptr;
    CanvasMapping mapping;
    // Canvas-space box outside which nothing shows (a scroll view's viewport).
    std::optional<std::pair<Vec2, Vec2>> clip;
    // A held button draws its whole subtree shrunk about its centre.
    Vec2 pressCentre;
    float pressScale = 1;

    Vec2 pressed(Vec2 canvasPoint) const {
        return pressCentre + (canvasPoint - pressCentre) * pressScale;
    }
    bool clipContains(Vec2 p) const {
        return !clip || (p.x >= clip->first.x && p.x <= clip->second.x && p.y >= clip->first.y &&
                         p.y <= clip->second.y);
    }
};

// The canvas a UI object belongs to: its outermost active Canvas ancestor.
Canvas* rootCanvasOf(const GameObject& o);

// Visits every active object of every active canvas, in drawing order.
void walkCanvases(const std::function<void(GameObject&, const WalkState&)>& visit);

}  // namespace rb
