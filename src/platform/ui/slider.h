#pragma once
// A horizontal bar with a value between minValue and maxValue, filling from
// the left. The fill and handle are UI objects whose rectangles the slider
// lays out along its own width; the player drags anywhere on it to set it.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_event.h"

namespace rb {

class UIRect;

class Slider final : public Component {
public:
    const char* typeName() const override { return "Slider"; }
    void reflect(Fields& f) override;

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Ref<UIRect> fillRect;    // stretched from the left edge to the value
    Ref<UIRect> handleRect;  // centred on the value

    // Limited to the range (and rounded for wholeNumbers); listeners run when
    // the value changes.
    void setValue(float v);
    float normalizedValue() const;
    void setNormalizedValue(float n);
    UiEvent<float>& onValueChanged() { return onValueChanged_; }

    bool acceptsPress() const { return interactable && isActiveAndEnabled(); }
    // Sets the value from a canvas-space pointer position.
    void dragTo(Vec2 canvasPoint);
    // Places the fill and handle for the current value.
    void layout();

private:
    float limited(float v) const;

    UiEvent<float> onValueChanged_;
};

}  // namespace rb
