/*
 * Records the starting local position once, then sets the position from it and the scene clock
 * each frame, so offsets never add up.
 */
#include "world/movers/TrignometricMovement.h"

#include <cmath>

#include "platform/core/fields.h"
#include "platform/core/transform.h"
#include "world/movers/scene_clock.h"

void TrignometricMovement::reflect(rb::Fields& f) {
    f("Distance", Distance);
    f("MovementFrequency", MovementFrequency);
    f("Moveposition", Moveposition);
    f("startPosition", startPosition);
    f("circular", circular);
}

void TrignometricMovement::onFirstFrame() {
    // Replaces whatever value content loaded into startPosition.
    startPosition = transform().localPosition();
}

void TrignometricMovement::onUpdate() {
    const float tau = sceneSeconds();
    const float y = tau * MovementFrequency.y;
    // At time 0 the sines add nothing, but a circular motion begins Distance.y above the start:
    // with Distance.y = 2 the first offset is (0, 2, 0).
    Moveposition = {startPosition.x + Distance.x * std::sin(tau * MovementFrequency.x),
                    startPosition.y + Distance.y * (circular ? std::cos(y) : std::sin(y)),
                    startPosition.z + Distance.z * std::sin(tau * MovementFrequency.z)};
    transform().setLocalPosition(Moveposition);
}
