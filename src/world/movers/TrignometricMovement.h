#pragma once
// An oscillator about where it was placed: a sine on each axis, or with
// `circular` a cosine on y, so equal amplitudes and frequencies make a circle.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

class TrignometricMovement : public rb::Behaviour {
public:
    const char* typeName() const override { return "TrignometricMovement"; }
    void reflect(rb::Fields& f) override;
    void onFirstFrame() override;
    void onUpdate() override;

    rb::Vec3 Distance;           // amplitudes
    rb::Vec3 MovementFrequency;  // radians per second
    rb::Vec3 Moveposition;       // the pose last computed
    rb::Vec3 startPosition;      // local position before the first frame
    bool circular = false;
};
