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

void walk(GameObject& o, WalkState state,
          const std::function<void(GameObject&, const WalkState&)>& visit) {
    if (!o.activeInHierarchy() || o.destroyed()) return;
    const Button* button = o.getComponent<Button>();
    if (button && button->held() && button->isActiveAndEnabled() && state.pressScale == 1) {
        state.pressCentre = canvasQuadOf(o).centre();
        state.pressScale = kPressedScale;
    }
    visit(o, state);
    const ScrollView* view = o.getComponent<ScrollView>();
    if (view && view->clip && view->isActiveAndEnabled()) {
        const CanvasQuad q = canvasQuadOf(o);
        Vec2 lo = state.pressed(q.min()), hi = state.pressed(q.max());
        if (state.clip) {
            lo = {std::max(lo.x, state.clip->first.x), std::max(lo.y, state.clip->first.y)};
            hi = {std::min(hi.x, state.clip->second.x), std::min(hi.y, state.clip->second.y)};
        }
        state.clip = std::make_pair(lo, hi);
    }
    // Visitors only read and draw, so the hierarchy holds still during the walk.
    for (const auto& child : o.children()) walk(*child, state, visit);
}

}  // namespace

Canvas* rootCanvasOf(const GameObject& o) {
    Canvas* root = nullptr;
    for (const GameObject* p = &o; p; p = p->parent())
        if (Canvas* c = p->getComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c;
    return root;
}

void walkCanvases(const std::function<void(GameObject&, const WalkState&)>& visit) {
    std::vector<Canvas*> all;
    Runtime::current().findObjectsOfType(all);
    std::vector<Canvas*> roots;
    for (Canvas* c : all)
        if (c->isActiveAndEnabled() && rootCanvasOf(c->gameObject()) == c) roots.push_back(c);
    std::ranges::stable_sort(roots, {}, [](const Canvas* c) { return c->sortingOrder; });
    for (Canvas* c : roots) {
        WalkState state;
        state.canvas = c;
        state.mapping = c->mapping();
        walk(c->gameObject(), state, visit);
    }
}

}  // namespace rb
