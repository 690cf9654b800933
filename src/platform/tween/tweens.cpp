/*
 * Builds tweens by filling in the fields that their kind reads later; nothing moves until the
 * result is played or added to a sequence. Apart from value(), the builders record only where to
 * go, and the start is read when the tween begins.
 */
#include "platform/tween/tweens.h"

#include "platform/core/transform.h"
#include "platform/render/tintable.h"

namespace rb {

// Shared by the world and local moves. The mask uses 1 for x, 2 for y and 4 for z, and parts of
// the vector outside it are ignored.
Tween Tweens::position(Transform& target, Vec3 to, int axes, bool local, float duration) {
    Tween t(local ? Tween::Kind::LocalPosition : Tween::Kind::Position, duration);
    t.transform_.reset(&target);
    t.to_ = to;
    t.axes_ = axes;
    return t;
}

Tween Tweens::move(Transform& target, Vec3 to, float duration) {
    return position(target, to, Tween::kAllAxes, false, duration);
}
Tween Tweens::moveX(Transform& target, float x, float duration) {
    return position(target, {x, 0, 0}, 1, false, duration);
}
Tween Tweens::moveY(Transform& target, float y, float duration) {
    return position(target, {0, y, 0}, 2, false, duration);
}
Tween Tweens::moveZ(Transform& target, float z, float duration) {
    return position(target, {0, 0, z}, 4, false, duration);
}
Tween Tweens::localMove(Transform& target, Vec3 to, float duration) {
    return position(target, to, Tween::kAllAxes, true, duration);
}
Tween Tweens::localMoveX(Transform& target, float x, float duration) {
    return position(target, {x, 0, 0}, 1, true, duration);
}
Tween Tweens::localMoveY(Transform& target, float y, float duration) {
    return position(target, {0, y, 0}, 2, true, duration);
}
Tween Tweens::localMoveZ(Transform& target, float z, float duration) {
    return position(target, {0, 0, z}, 4, true, duration);
}

Tween Tweens::scale(Transform& target, Vec3 to, float duration) {
    Tween t(Tween::Kind::Scale, duration);
    t.transform_.reset(&target);
    t.to_ = to;
    return t;
}

Tween Tweens::scale(Transform& target, float to, float duration) {
    return scale(target, Vec3{to, to, to}, duration);
}

Tween Tweens::punchScale(Transform& target, Vec3 punch, float duration, int vibrato,
                         float elasticity) {
    Tween t(Tween::Kind::PunchScale, duration);
    t.transform_.reset(&target);
    // Here to_ is an offset from the starting scale, not a final scale: a punch of 0.2 on a scale
    // of 1 first peaks at 1.2.
    t.to_ = punch;
    t.vibrato_ = vibrato;
    t.elasticity_ = elasticity;
    // Linear progress gives half-swings of equal length; the default OutQuad would hurry the early
    // ones and stretch the late ones.
    t.setEase(Ease::Linear);
    return t;
}

Tween Tweens::fade(Tintable& target, float alpha, float duration) {
    Tween t(Tween::Kind::Fade, duration);
    t.tintable_ = &target;
    // A Tintable need not be an Object, so the cast looks for one to watch. When it finds none,
    // hasOwner_ stays false and alive() checks only the pointer.
    if (auto* owner = dynamic_cast<Object*>(&target)) {
        t.owner_.reset(owner);
        t.hasOwner_ = true;
    }
    t.toValue_ = alpha;
    return t;
}

Tween Tweens::value(float from, float to, float duration, std::function<void(float)> setter) {
    Tween t(Tween::Kind::Value, duration);
    // Unlike the other kinds, the start is fixed here, and begin() leaves it alone.
    t.fromValue_ = from;
    t.toValue_ = to;
    t.setter_ = std::move(setter);
    return t;
}

Tween Tweens::value(Object& owner, float from, float to, float duration,
                    std::function<void(float)> setter) {
    Tween t = value(from, to, duration, std::move(setter));
    t.owner_.reset(&owner);
    // An empty reference alone could mean either no owner or a destroyed one; this flag tells
    // alive() which.
    t.hasOwner_ = true;
    return t;
}

}  // namespace rb
