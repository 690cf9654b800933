#pragma once
// Draws the rubber band between the aiming controller's two touch markers
// while both are shown. Sits on the marker under the finger, next to the line
// renderer the controller looks for there.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace rb {
class GameObject;
class LineRenderer;
}  // namespace rb

class TouchLine final : public rb::Behaviour {
public:
    const char* typeName() const override { return "TouchLine"; }
    void reflect(rb::Fields& f) override;

    rb::Ref<rb::GameObject> from;  // the marker at the press point

    void onAfterUpdate() override;
};
