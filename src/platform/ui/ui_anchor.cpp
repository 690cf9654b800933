/*
 * Shifts anchored objects into the margins a window leaves around its canvas. Enabled anchors sit
 * in a shared list that layoutAll() walks, and each one remembers the shift already applied, so
 * repeating a layout moves nothing.
 */
#include "platform/ui/ui_anchor.h"

#include <algorithm>

#include "platform/core/fields.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_walk.h"

namespace rb {

void UIAnchor::reflect(Fields& f) {
    f("anchor", anchor);
}

std::vector<UIAnchor*>& UIAnchor::enabledAnchors() {
    static std::vector<UIAnchor*> anchors;
    return anchors;
}

void UIAnchor::onEnabled() {
    enabledAnchors().push_back(this);
    layout();
}

void UIAnchor::onDisabled() {
    std::erase(enabledAnchors(), this);
}

void UIAnchor::layoutAll() {
    for (UIAnchor* a : enabledAnchors()) a->layout();
}

void UIAnchor::layout() {
    const Canvas* canvas = rootCanvasOf(gameObject());
    if (!canvas) return;
    const CanvasMapping m = canvas->mapping();
    // The canvas units the window shows beyond the reference on each side.
    const Vec2 margin = (m.screen / m.scale - m.reference) * 0.5f;
    // Maps 0..1 to -1..1 times the margin: with 100 spare units a side, anchor 1 moves by +100 and
    // 0 by -100.
    const Vec2 wanted{(std::clamp(anchor.x, 0.0f, 1.0f) * 2 - 1) * margin.x,
                      (std::clamp(anchor.y, 0.0f, 1.0f) * 2 - 1) * margin.y};
    if (wanted == applied_) return;
    Transform& t = transform();
    Vec3 delta{wanted.x - applied_.x, wanted.y - applied_.y, 0};
    // The shift is in canvas units but localPosition is in the parent's space.
    if (const Transform* parent = t.parent())
        delta = parent->localToWorld().inverse().applyVector(delta);
    t.setLocalPosition(t.localPosition() + delta);
    applied_ = wanted;
}

}  // namespace rb
