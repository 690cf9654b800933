#pragma once
// One shot of a plan: the kind, the drag that fires it, and how long the
// player waits before it.
#include <string>

#include "shooting/PlayerController.h"

namespace rb {

using ShotKind = PlayerController::TypeLine;
inline constexpr int kShotKinds = 4;
// A player's first shot comes a moment after the level appears.
inline constexpr int kFirstShotDelayFrames = 12;

struct Shot {
    ShotKind kind = ShotKind::Arrow;
    float angle = 0;     // degrees, as `aim` takes it
    float strength = 1;  // 0.2 (the weakest that fires) to 1
    // When the player lets go: `delayFrames` after the world came to rest from
    // the previous shot, or with `afterRest` false after the previous release.
    // The first shot counts from the load.
    bool afterRest = true;
    int delayFrames = 0;
};

// The HUD button that selects the kind ("ArrowButton", ...).
const char* buttonFor(ShotKind kind);
// "arrow", "bomb", "balloon", "ultra".
const char* wordFor(ShotKind kind);

}  // namespace rb
