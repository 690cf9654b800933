#pragma once
// The clock of the oscillators: seconds of game time since the scene loaded,
// so a paused game holds them still and a reloaded level starts them over.
#include "platform/core/runtime.h"

inline float sceneSeconds() {
    return rb::runtime().time().timeSinceSceneLoad();
}
