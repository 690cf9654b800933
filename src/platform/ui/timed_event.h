#pragma once
// Calls its bindings `delay` seconds of game time after its object is shown
// (becomes active), each time it is, as an event keyframe of a showing
// animation would. Content names them as a button's clicks are named:
//   {"type": "TimedEvent", "delay": 0.5,
//    "onTime": [{"target": REF, "operation": "ShowAd"}]}
// Hidden again before the delay is up, it calls nothing.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/routine.h"
#include "platform/ui/button.h"

namespace rb {

class TimedEvent final : public Behaviour {
public:
    const char* typeName() const override { return "TimedEvent"; }
    void reflect(Fields& f) override;
    void onEnabled() override;

    float delay = 0;
    std::vector<ButtonBinding> bindings;  // "onTime" in content

private:
    Routine callLater();
};

}  // namespace rb
