#pragma once
// A runner: x and y follow the tangent of the scene's clock, so the object
// speeds off towards one side and comes back in from the far other side once
// every pi / frequency seconds; z follows a sine.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

class tanmove : public rb::Behaviour {
public:
    const char* typeName() const override { return "tanmove"; }
    void reflect(rb::Fields& f) override;
    void onFirstFrame() override;
    void onUpdate() override;

    rb::Vec3 Distance;
    rb::Vec3 MovementFrequency;  // radians per second
    rb::Vec3 Moveposition;       // the pose last computed
    rb::Vec3 startPosition;      // local position before the first frame
};
