#pragma once
// A two-winged door. While opening or closing, each wing covers a growing
// fraction of its remaining way to its target every frame; the door comes to
// rest once the left wing is close enough. Only content sets its state.
#include <array>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

class Door : public rb::Behaviour {
public:
    enum class DoorState { Close = 0, Open = 1, None = 2 };
    friend constexpr auto enumNames(DoorState) { return std::array{"Close", "Open", "None"}; }

    const char* typeName() const override { return "Door"; }
    void reflect(rb::Fields& f) override;
    void onUpdate() override;

    rb::Ref<rb::Transform> DoorLeft;
    rb::Ref<rb::Transform> DoorRight;
    DoorState doorState = DoorState::None;
    // Targets of the wings, siblings of them: index 0 closed, 1 open.
    std::vector<rb::Ref<rb::Transform>> leftpos;
    std::vector<rb::Ref<rb::Transform>> rightpos;
    float t1 = 0;  // progress of closing
    float t2 = 0;  // progress of opening
};
