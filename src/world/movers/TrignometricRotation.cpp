/*
 * Stores the starting local angles once and rebuilds all three from them and the scene clock each
 * frame, so the swing does not drift.
 */
#include "world/movers/TrignometricRotation.h"

#include <cmath>

#include "platform/core/fields.h"
#include "platform/core/transform.h"
#include "world/movers/scene_clock.h"

void TrignometricRotation::reflect(rb::Fields& f) {
    f("AngleLimit", AngleLimit);
    f("RotationFrequency", RotationFrequency);
    f("FinalRotation", FinalRotation);
    f("StartRotation", StartRotation);
}

void TrignometricRotation::onFirstFrame() {
    StartRotation = transform().localEulerAngles();
}

void TrignometricRotation::onUpdate() {
    const float tau = sceneSeconds();
    // A start of 10 degrees on z with a limit of 30 swings between -20 and 40, and leaves the
    // start without a jump because the sine is 0 at time 0.
    FinalRotation = {StartRotation.x + AngleLimit.x * std::sin(tau * RotationFrequency.x),
                     StartRotation.y + AngleLimit.y * std::sin(tau * RotationFrequency.y),
                     StartRotation.z + AngleLimit.z * std::sin(tau * RotationFrequency.z)};
    transform().setLocalEulerAngles(FinalRotation);
}
