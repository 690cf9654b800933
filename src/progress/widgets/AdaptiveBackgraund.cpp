/*
 * Scales this object to the screen's shape when enabled, and again whenever onUpdate sees a size
 * other than the remembered one.
 */
#include "progress/widgets/AdaptiveBackgraund.h"

#include "platform/core/fields.h"
#include "platform/core/runtime.h"

void AdaptiveBackgraund::reflect(rb::Fields& f) {
    f("_spriteTransform", _spriteTransform);
}

void AdaptiveBackgraund::onEnabled() {
    // Replaces whatever the field held with the object's own transform.
    _spriteTransform.reset(&transform());
    Addaptive();
}

// A window can change its shape at any time on a desktop.
void AdaptiveBackgraund::onUpdate() {
    const rb::Runtime& rt = rb::runtime();
    if (rt.screenWidth() != width_ || rt.screenHeight() != height_) Addaptive();
}

void AdaptiveBackgraund::Addaptive() {
    const rb::Runtime& rt = rb::runtime();
    width_ = rt.screenWidth();
    height_ = rt.screenHeight();
    rb::Transform* t = _spriteTransform.get();
    // A zero height would divide by zero.
    if (!t || height_ <= 0) return;
    // 1920 x 1080 gives 1.778 / 1.7, about 1.046.
    const float s = static_cast<float>(width_) / static_cast<float>(height_) / 1.7f;
    t->setLocalScale({s, s, s});
}
