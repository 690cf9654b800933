#pragma once
// The order in which UI is drawn and hit: canvases by sortingOrder (then
// hierarchy order), and inside a canvas its active objects depth first,
// parents before children, later siblings on top. Hit testing runs the same
// list backwards.
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/canvas_mapping.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"

namespace rb {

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

// The active root canvases in drawing order, into `out` (emptied first).
void rootCanvases(std::vector<Canvas*>& out);
// The state of `o` inside a walk whose parent state is `state`: a held
// button shrinks what it holds; a clipping scroll view clips it.
void enterObject(const GameObject& o, WalkState& state);
void enterChildren(const GameObject& o, WalkState& state);
WalkState canvasState(Canvas& canvas);

namespace detail {

template <class Visit>
void walk(GameObject& o, WalkState state, Visit& visit) {
    if (!o.activeInHierarchy() || o.destroyed()) return;
    enterObject(o, state);
    visit(o, static_cast<const WalkState&>(state));
    enterChildren(o, state);
    // Visitors only read and draw, so the hierarchy holds still during the walk.
    for (const auto& child : o.children()) walk(*child, state, visit);
}

}  // namespace detail

// Visits every active object of every active canvas, in drawing order.
// `canvases` is room for the canvas list, kept by the caller so that a walk
// allocates nothing.
template <class Visit>
void walkCanvases(std::vector<Canvas*>& canvases, Visit&& visit) {
    rootCanvases(canvases);
    for (Canvas* c : canvases) detail::walk(c->gameObject(), canvasState(*c), visit);
}

}  // namespace rb
