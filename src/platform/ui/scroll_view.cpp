/*
 * Slides the content by measuring it and the viewport afresh in canvas space, then shifting it by
 * the difference. Two kinds of motion share the state: a free glide driven by velocity_, and a
 * settle towards settleOffset_ while settling_ is set. Both advance through glide(), where
 * settling takes precedence. Paging calls only choose the target and leave the moving to later
 * glide() calls.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/core/fields.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui_rect.h"

namespace rb {

void ScrollView::reflect(Fields& f) {
    f("content", content);
    f("inertia", inertia);
    f("decelerationRate", decelerationRate);
    f("clip", clip);
    f("pageWidth", pageWidth);
}

bool ScrollView::extent(Extent& e) const {
    const Transform* c = content.get();
    if (!c) return false;
    const CanvasQuad view = canvasQuadOf(gameObject());
    const CanvasQuad box = canvasQuadOf(c->gameObject());
    e.viewLeft = view.min().x;
    e.viewWidth = view.max().x - e.viewLeft;
    e.contentLeft = box.min().x;
    e.contentWidth = box.max().x - e.contentLeft;
    return true;
}

// Dereferences content unchecked, so call it only after extent() has returned true for the same
// content.
void ScrollView::moveContentLeftTo(const Extent& e, float left) {
    const float dx = left - e.contentLeft;
    if (dx == 0) return;
    Transform& t = *content.get();
    t.setPosition(t.position() + Vec3{dx, 0, 0});
}

float ScrollView::horizontalNormalizedPosition() const {
    Extent e;
    if (!extent(e) || e.slack() <= 0) return 0;
    // With the viewport's left at 0, the content's at -300 and a slack of 600, the position is
    // 0.5.
    return clamp01((e.viewLeft - e.contentLeft) / e.slack());
}

void ScrollView::setHorizontalNormalizedPosition(float n) {
    Extent e;
    if (!extent(e)) return;
    velocity_ = 0;
    settling_ = false;
    const float slack = std::max(e.slack(), 0.0f);
    moveContentLeftTo(e, e.viewLeft - clamp01(n) * slack);
}

void ScrollView::scrollBy(float dx) {
    Extent e;
    if (!extent(e)) return;
    const float slack = std::max(e.slack(), 0.0f);
    // The content's left edge may lie from one slack left of the viewport's edge up to that edge.
    // Narrower content has its slack raised to 0, so both limits meet and it stays left-aligned.
    const float left = std::clamp(e.contentLeft + dx, e.viewLeft - slack, e.viewLeft);
    moveContentLeftTo(e, left);
}

void ScrollView::glide(float seconds) {
    if (settling_) {
        settle(seconds);
        return;
    }
    if (velocity_ == 0 || seconds <= 0) return;
    Extent e;
    if (!inertia || !extent(e)) {
        velocity_ = 0;
        return;
    }
    const float slack = std::max(e.slack(), 0.0f);
    const float lo = e.viewLeft - slack, hi = e.viewLeft;
    const float left = std::clamp(e.contentLeft + velocity_ * seconds, lo, hi);
    // The power makes the slowdown independent of step length: two half-second steps leave the
    // same share of speed as one full second.
    velocity_ *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), seconds);
    // Stopped at an end, or slow enough to be still.
    if (left == lo || left == hi || std::abs(velocity_) < 1) velocity_ = 0;
    moveContentLeftTo(e, left);
}

}  // namespace rb

namespace rb {

int ScrollView::page() const {
    Extent e;
    if (pageWidth <= 0 || !extent(e)) return 0;
    return static_cast<int>(std::lround((e.viewLeft - e.contentLeft) / pageWidth));
}

void ScrollView::glideToPage(int p) {
    Extent e;
    if (pageWidth <= 0 || !extent(e)) return;
    const float slack = std::max(e.slack(), 0.0f);
    // The last stop may fall short of a whole page: with pages of 100 and a slack of 250, page 3
    // settles at 250.
    settleOffset_ = std::clamp(static_cast<float>(p) * pageWidth, 0.0f, slack);
    velocity_ = 0;
    settling_ = true;
}

void ScrollView::released() {
    Extent e;
    // Without pages velocity_ is left as it is, so glide() can carry on with it.
    if (pageWidth <= 0 || !extent(e)) return;
    const float at = (e.viewLeft - e.contentLeft) / pageWidth;
    // A flick turns at least one page; a slow drag settles on the nearest.
    constexpr float kFlick = 800;  // canvas units a second
    int p = static_cast<int>(std::lround(at));
    // Negative velocity moves the content left, towards later pages. From 1.2 a flick that way
    // goes to page 2, and the opposite flick to page 1.
    if (velocity_ < -kFlick) p = static_cast<int>(std::floor(at)) + 1;
    if (velocity_ > kFlick) p = static_cast<int>(std::ceil(at)) - 1;
    glideToPage(p);
}

void ScrollView::wheel(float notches) {
    if (notches == 0) return;
    if (pageWidth <= 0) {
        velocity_ = 0;
        scrollBy(-notches * 160);
        return;
    }
    // Notches of one turn add up while the view is still settling.
    const float from = settling_ ? settleOffset_ / pageWidth : static_cast<float>(page());
    glideToPage(static_cast<int>(std::lround(from + notches)));
}

void ScrollView::settle(float seconds) {
    Extent e;
    if (!extent(e)) {
        settling_ = false;
        return;
    }
    const float target = e.viewLeft - settleOffset_;
    // Covers a share of the remaining distance that depends on the time passed, about 75% in 0.1
    // seconds. The half-unit snap below ends what would otherwise only approach the target.
    const float k = 1 - std::exp(-14 * std::max(seconds, 0.0f));
    float left = e.contentLeft + (target - e.contentLeft) * k;
    if (std::abs(target - left) < 0.5f) {
        left = target;
        settling_ = false;
    }
    moveContentLeftTo(e, left);
}

}  // namespace rb
