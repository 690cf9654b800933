/*
 * Computes a local position from the scene clock every frame, one axis at a time, through the
 * shared helper axis. Moveposition is both the result and the memory: an axis in simple mode gets
 * its previous value back, so a value loaded from content is held.
 */
#include "world/movers/Movement.h"

#include <cmath>

#include "platform/core/fields.h"
#include "platform/core/transform.h"
#include "world/movers/scene_clock.h"

namespace {

// The three axis enumerations number their modes alike.
enum class Wave { Sin, Cos, Tan, simple };

// The mode is cast by number, so each axis enumeration must keep the order of Wave. At time 0 Sin
// and Tan give 0 while Cos gives the full amplitude; Tan grows without limit as tau * frequency
// nears a quarter turn, about 1.571.
template <class Mode>
float axis(Mode mode, float amplitude, float frequency, float tau, float previous) {
    switch (static_cast<Wave>(mode)) {
        case Wave::Sin:
            return amplitude * std::sin(tau * frequency);
        case Wave::Cos:
            return amplitude * std::cos(tau * frequency);
        case Wave::Tan:
            return amplitude * std::tan(tau * frequency);
        case Wave::simple:
            break;
    }
    return previous;  // holds what an earlier mode set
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
