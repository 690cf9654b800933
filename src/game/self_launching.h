#pragma once
// A shot whose own behaviour launches it as it starts (an arrow's impulse
// along its x axis) says how hard, so that the aiming preview can show the
// speed the shot really leaves with rather than the controller's push alone.
#include "platform/core/game_object.h"

class SelfLaunching {
public:
    // The impulse the shot gives its own body along its x axis as it starts.
    virtual float launchImpulse() const = 0;

protected:
    ~SelfLaunching() = default;
};

// The self-launching behaviour on a shot (or its template), or null.
inline const SelfLaunching* selfLaunchingOn(const rb::GameObject& shot) {
    for (const auto& c : shot.components())
        if (const auto* s = dynamic_cast<const SelfLaunching*>(c.get())) return s;
    return nullptr;
}
