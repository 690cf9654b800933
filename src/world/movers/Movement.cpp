#include "world/movers/Movement.h"

#include <cmath>

#include "platform/core/fields.h"
#include "platform/core/transform.h"
#include "world/movers/scene_clock.h"

namespace {

// All three axis modes share one numbering.
template <class Mode>
float axis(Mode mode, float amplitude, float frequency, float tau, float previous) {
    switch (static_cast<int>(mode)) {
        case 0:
            return amplitude * std::sin(tau * frequency);
        case 1:
            return amplitude * std::cos(tau * frequency);
        case 2:
            return amplitude * std::tan(tau * frequency);
        default:
            return previous;  // simple: holds what an earlier mode set
    }
}

}  // namespace

void Movement::reflect(rb::Fields& f) {
    f("xtrans", xtrans);
    f("XMove", XMove);
    f("XFreq", XFreq);
    f("ytrans", ytrans);
    f("YMove", YMove);
    f("YFreq", YFreq);
    f("ztrans", ztrans);
    f("ZMove", ZMove);
    f("ZFreq", ZFreq);
    f("MovementFrequency", MovementFrequency);
    f("Moveposition", Moveposition);
    f("startPosition", startPosition);
}

void Movement::onUpdate() {
    const float tau = sceneSeconds();
    Moveposition.x = axis(xtrans, XMove, XFreq, tau, Moveposition.x);
    Moveposition.y = axis(ytrans, YMove, YFreq, tau, Moveposition.y);
    Moveposition.z = axis(ztrans, ZMove, ZFreq, tau, Moveposition.z);
    transform().setLocalPosition(Moveposition);
}
