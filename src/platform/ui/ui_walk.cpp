/*
 * Works out which canvases are walked and what each object passes down to its children. A walk
 * starts from canvasState, then for each object calls enterObject, the visitor and enterChildren
 * in turn. The state is copied for each subtree, so a shrink or a clip ends with the object that
 * set it.
 */
#include "platform/ui/ui_walk.h"

#include <algorithm>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_rect.h"

namespace rb {

namespace {

constexpr float kPressedScale = 0.95f;

}  // namespace

Canvas* rootCanvasOf(const GameObject& o) {
    Canvas* root = nullptr;
    // Climbs to the very top, so the last active canvas found, the outermost, wins.
    for (const GameObject* p = &o; p; p = p->parent())
        if (Canvas* c = p->getComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c;
    return root;
}

void rootCanvases(std::vector<Canvas*>& out) {
    out.clear();
    for (Component* c : Runtime::current().objectsOfType<Canvas>()) {
        auto* canvas = componentCast<Canvas>(c);
        // A canvas nested in another active one is left out, since its parent's walk already
        // reaches it.
        if (canvas->isActiveAndEnabled() && rootCanvasOf(canvas->gameObject()) == canvas)
            out.push_back(canvas);
    }
    // By sorting order, hierarchy order among equals: an insertion sort is
    // stable and needs no room of its own.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j - 1]->sortingOrder > out[j]->sortingOrder; --j)
            std::swap(out[j - 1], out[j]);
}

WalkState canvasState(Canvas& canvas) {
    WalkState state;
    state.canvas = &canvas;
    state.mapping = canvas.mapping();
    return state;
}

void enterObject(const GameObject& o, WalkState& state) {
    const Button* button = o.getComponent<Button>();
    // Only the outermost held button shrinks its subtree; one inside it does not shrink again.
    if (button && button->held() && button->isActiveAndEnabled() && state.pressScale == 1) {
        state.pressCentre = canvasQuadOf(o).centre();
        state.pressScale = kPressedScale;
    }
}

void enterChildren(const GameObject& o, WalkState& state) {
    const ScrollView* view = o.getComponent<ScrollView>();
    if (view && view->clip && view->isActiveAndEnabled()) {
        const CanvasQuad q = canvasQuadOf(o);
        Vec2 lo = state.pressed(q.min()), hi = state.pressed(q.max());
        // Nested views show only their overlap: 0 to 100 within 50 to 200 leaves 50 to 100.
        if (state.clip) {
            lo = {std::max(lo.x, state.clip->first.x), std::max(lo.y, state.clip->first.y)};
            hi = {std::min(hi.x, state.clip->second.x), std::min(hi.y, state.clip->second.y)};
        }
        state.clip = std::make_pair(lo, hi);
    }
}

}  // namespace rb
