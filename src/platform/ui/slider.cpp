/*
 * Converts between a value, its 0..1 share of the range and a position along the slider's width.
 * Drags and normalized changes all end in setValue(), which limits the value and tells the
 * listeners. Moving the fill and handle is left to layout(), which has to be called after a change
 * for it to show.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/fields.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui_rect.h"

namespace rb {

void Slider::reflect(Fields& f) {
    f("value", value);
    f("minValue", minValue);
    f("maxValue", maxValue);
    f("wholeNumbers", wholeNumbers);
    f("interactable", interactable);
    f("fillRect", fillRect);
    f("handleRect", handleRect);
}

float Slider::limited(float v) const {
    // Sorted because clamp needs its low bound first. The range itself may run backwards: from 10
    // to 0, a share of 0.25 gives 7.5.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float v) {
    v = limited(v);
    // The value is stored before listeners run, so they can read it, and setting the same value
    // again is silent.
    if (v == value) return;
    value = v;
    onValueChanged_.invoke(v);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return clamp01((limited(value) - minValue) / (maxValue - minValue));
}

void Slider::setNormalizedValue(float n) {
    setValue(minValue + clamp01(n) * (maxValue - minValue));
}

void Slider::dragTo(Vec2 canvasPoint) {
    const CanvasQuad q = canvasQuadOf(gameObject());
    const float left = q.min().x, width = q.max().x - left;
    if (width <= 0) return;
    setNormalizedValue((canvasPoint.x - left) / width);
}

void Slider::layout() {
    const CanvasQuad q = canvasQuadOf(gameObject());
    const float left = q.min().x, width = q.max().x - left;
    const float n = normalizedValue();
    if (UIRect* fill = fillRect.get()) {
        Transform& t = fill->transform();
        const float sx = std::abs(t.lossyScale().x);
        if (sx > 0) {
            // The size is in local units, the width in canvas units: half of 200 at a scale of 2
            // gives a size of 50. The position then follows the pivot to hold the left edge in
            // place.
            fill->size.x = n * width / sx;
            Vec3 p = t.position();
            p.x = left + fill->pivot.x * fill->size.x * sx;
            t.setPosition(p);
        }
    }
    if (UIRect* handle = handleRect.get()) {
        Transform& t = handle->transform();
        Vec3 p = t.position();
        p.x = left + n * width;
        t.setPosition(p);
    }
}

}  // namespace rb
