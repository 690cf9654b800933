#pragma once
// Game time and its friends. Game time is scaled by the time scale; at 0 the
// game is paused: no physics, no delayed calls, no timed routines.

namespace rb {

constexpr float kFixedStep = 0.02f;  // seconds of game time per physics step

struct Time {
    double gameTime = 0;  // scaled seconds since the runtime started
    double realTime = 0;  // unscaled seconds since the runtime started
    float frameTime = 0;  // scaled seconds of the current frame
    float unscaledFrameTime = 0;
    float timeScale = 1;
    double sceneLoadedAt = 0;  // game time when the active scene was loaded
    long long frameCount = 0;
    bool inPhysicsStep = false;

    // Frame time as behaviours read it: the fixed step inside physics callbacks.
    float deltaTime() const { return inPhysicsStep ? kFixedStep : frameTime; }
    float timeSinceSceneLoad() const { return static_cast<float>(gameTime - sceneLoadedAt); }
};

}  // namespace rb
