/*
 * Offsets the starting local position by a tangent on x and y and a sine on z, all driven by the
 * scene clock.
 */
#include "world/movers/tanmove.h"

#include <cmath>

#include "platform/core/fields.h"
#include "platform/core/transform.h"
#include "world/movers/scene_clock.h"

void tanmove::reflect(rb::Fields& f) {
    f("Distance", Distance);
    f("MovementFrequency", MovementFrequency);
    f("Moveposition", Moveposition);
    f("startPosition", startPosition);
}

void tanmove::onFirstFrame() {
    startPosition = transform().localPosition();
}

void tanmove::onUpdate() {
    const float tau = sceneSeconds();
    // The tangent has no bound: at frequency 1 the x offset equals Distance.x after about 0.785 s,
    // grows very large near 1.571 s, then returns from the opposite side.
    Moveposition = {startPosition.x + std::tan(tau * MovementFrequency.x) * Distance.x,
                    startPosition.y + std::tan(tau * MovementFrequency.y) * Distance.y,
                    startPosition.z + Distance.z * std::sin(tau * MovementFrequency.z)};
    transform().setLocalPosition(Moveposition);
}
