/*
 * Plays one tween from a captured start value to its target. begin() reads the start value from
 * the live target, then each update() turns the seconds it is given into eased progress and writes
 * the blended value back. The tween keeps no clock of its own, so the caller passes the time since
 * the start. Both return false when alive() finds the target gone.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"
#include "platform/render/tintable.h"
#include "platform/tween/sequence.h"

namespace rb {

namespace {

float lerp(float a, float b, float e) {
    // Rounding in the sum can miss b slightly, so progress 1 returns b itself and the tween lands
    // exactly on its target.
    return e == 1 ? b : a + (b - a) * e;
}

// Axes outside the mask keep the value just read from the transform, so an x tween and a y tween
// can run on one target together.
Vec3 lerpAxes(Vec3 current, Vec3 from, Vec3 to, float e, int axes) {
    if (axes & 1) current.x = lerp(from.x, to.x, e);
    if (axes & 2) current.y = lerp(from.y, to.y, e);
    if (axes & 4) current.z = lerp(from.z, to.z, e);
    return current;
}

}  // namespace

Tween& Tween::setEase(Ease ease) {
    return setEase(ease, defaultOvershoot(ease));
}

Tween& Tween::setEase(Ease ease, float overshoot) {
    ease_ = ease;
    overshoot_ = overshoot;
    return *this;
}

Sequence Tween::play() const {
    Sequence s = Sequence::create();
    s.append(*this);
    return s;
}

bool Tween::alive() const {
    switch (kind_) {
        case Kind::Position:
        case Kind::LocalPosition:
        case Kind::Scale:
        case Kind::PunchScale:
            return transform_.get() != nullptr;
        case Kind::Fade:
            // With an owner recorded, the raw pointer counts as usable only while the weak
            // reference still resolves.
            return tintable_ && (!hasOwner_ || owner_.get());
        case Kind::Value:
            return setter_ && (!hasOwner_ || owner_.get());
    }
    return false;
}

bool Tween::begin() {
    if (!alive()) return false;
    switch (kind_) {
        case Kind::Position:
            from_ = transform_->position();
            break;
        case Kind::LocalPosition:
            from_ = transform_->localPosition();
            break;
        case Kind::Scale:
        case Kind::PunchScale:
            from_ = transform_->localScale();
            break;
        case Kind::Fade:
            fromValue_ = tintable_->color().a;
            break;
        case Kind::Value:
            break;
    }
    return true;
}

Vec3 Tween::punchOffset(float progress) const {
    // Example: vibrato 10 over 0.5 s gives k = 10. At progress 0.25, at = 2.5 and j = 2, so the
    // offset is 0.8 of the punch, at the peak of an outward half-swing.
    const int k = std::max(1, static_cast<int>(std::lround(2.0f * vibrato_ * duration_)));
    const float at = progress * k;
    // At progress 1 the product equals k, one past the last half-swing, hence the cap.
    const int j = std::min(k - 1, static_cast<int>(at));
    const float amplitude = 1 - static_cast<float>(j) / k;
    const float side = j % 2 == 0 ? 1 : -std::clamp(elasticity_, 0.0f, 1.0f);
    return to_ * (amplitude * side * std::sin(kPi * (at - j)));
}

bool Tween::update(float seconds) {
    if (!alive()) return false;
    // A zero duration counts as complete, which avoids dividing by zero and shows the end value on
    // the first update.
    const float progress = duration_ > 0 ? std::clamp(seconds / duration_, 0.0f, 1.0f) : 1;
    const float e = evaluate(ease_, progress, overshoot_);
    switch (kind_) {
        case Kind::Position:
            transform_->setPosition(lerpAxes(transform_->position(), from_, to_, e, axes_));
            break;
        case Kind::LocalPosition:
            transform_->setLocalPosition(
                lerpAxes(transform_->localPosition(), from_, to_, e, axes_));
            break;
        case Kind::Scale:
            transform_->setLocalScale(lerpAxes(transform_->localScale(), from_, to_, e, axes_));
            break;
        case Kind::PunchScale:
            // Comes back to exactly where it started.
            transform_->setLocalScale(e >= 1 ? from_ : from_ + punchOffset(e));
            break;
        case Kind::Fade: {
            Color c = tintable_->color();
            c.a = lerp(fromValue_, toValue_, e);
            tintable_->setColor(c);
            break;
        }
        case Kind::Value:
            setter_(lerp(fromValue_, toValue_, e));
            break;
    }
    return true;
}

}  // namespace rb
