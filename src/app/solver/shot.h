#pragma once
// One shot of a plan: the kind, the drag that fires it, and how long the
// player waits before it.
#include <string>

#include "shooting/PlayerController.h"

namespace rb {

using ShotKind = PlayerController::TypeLine;
inline constexpr int kShotKinds = 4;

struct Shot {
    ShotKind kind = ShotKind::Arrow;
    float angle = 0;      // degrees, as `aim` takes it
    float strength = 1;   // 0.2 (the weakest that fires) to 1
    int delayFrames = 0;  // frames waited after the previous shot, or after the load
};

// The HUD button that selects the kind ("ArrowButton", ...).
const char* buttonFor(ShotKind kind);
// "arrow", "bomb", "balloon", "ultra".
const char* wordFor(ShotKind kind);

}  // namespace rb
