#pragma once
// A swing: each Euler angle swings by its limit either side of where it
// started, on a sine of the scene's clock.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

class TrignometricRotation : public rb::Behaviour {
public:
    const char* typeName() const override { return "TrignometricRotation"; }
    void reflect(rb::Fields& f) override;
    void onFirstFrame() override;
    void onUpdate() override;

    rb::Vec3 AngleLimit;         // amplitudes, degrees
    rb::Vec3 RotationFrequency;  // radians per second
    rb::Vec3 FinalRotation;      // the angles last computed
    rb::Vec3 StartRotation;      // local Euler angles before the first frame
};
