#pragma once
// The physics bridge's tunables, in one place, each with its reason.
#include "platform/core/range.h"
#include "platform/core/time.h"

namespace rb::physics {

// Box2D's own recommendation; fewer velocity iterations let stacked crates and
// ragdoll joints go soft at the 0.02 s step.
inline constexpr int kVelocityIterations = 8;
inline constexpr int kPositionIterations = 3;

// Box2D moves a body at most 2 units per step (b2_maxTranslation, fixed when
// Debian built the library). Faster bodies are silently slowed to this.
inline constexpr float kMaxTranslationPerStep = 2.0f;
inline constexpr float kSpeedLimit = kMaxTranslationPerStep / kFixedStep;  // 100 units/s

// A kinematic body moved by code is driven to its new pose during the step,
// so what rests on it rides along. Moves longer than this in one step, or
// turns wider than this, are jumps: the body is teleported instead.
inline constexpr float kMaxDriveDistance = kMaxTranslationPerStep;
inline constexpr float kMaxDriveDegrees = 45.0f;

// A new collider's surface, as the editor this game was designed in gives it.
inline constexpr float kDefaultFriction = 0.4f;
inline constexpr float kDefaultBounciness = 0.0f;

// A body's mass when the designer gives none; masses are never zero.
inline constexpr float kDefaultMass = 1.0f;
inline constexpr float kMinMass = 1e-4f;

// Write-back goes through the parent chain and back, which costs a little float
// precision; differences below these are that noise, not a move by code.
inline constexpr float kPoseTolerance = 1e-4f;   // units
inline constexpr float kAngleTolerance = 1e-3f;  // degrees
inline constexpr float kShapeTolerance = 1e-5f;  // scale and relative-pose terms

// A body that moves further than this in one step may have skipped a thin
// trigger area, so it is swept like a bullet.
inline constexpr float kSweepDistance = 0.5f;

// Effector falloff divides by the distance; inside this distance the force
// stays at its full magnitude instead of growing without bound.
inline constexpr float kEffectorNearDistance = 1.0f;

// Rays without an end are cut here, far beyond any level.
inline constexpr float kLongestRay = 10000.0f;

// Shapes smaller than this have no area Box2D can work with.
inline constexpr float kMinPolygonArea = 1e-5f;

// What content and scripts may give bodies, shapes, joints and effectors.
// Beyond these, floats lose what Box2D needs: a step asserts, or a mass ratio
// of 1e30 in a ragdoll spreads NaN through every joint.
inline constexpr Range kMassRange{kMinMass, 1e6f};
inline constexpr Range kSizeRange{0, 1e4f};                 // sizes, radii, distances
inline constexpr Range kOffsetRange{-1e5f, 1e5f};           // offsets, anchors, outline points
inline constexpr Range kVelocityRange{-1e4f, 1e4f};         // units/s, before the speed limit
inline constexpr Range kAngularVelocityRange{-1e6f, 1e6f};  // degrees/s, and motor speeds
inline constexpr Range kFactorRange{-1e4f, 1e4f};           // gravity scales
inline constexpr Range kSurfaceRange{0, 1e4f};              // friction, bounciness, damping
inline constexpr Range kForceRange{-1e8f, 1e8f};            // effector forces, motor torques

}  // namespace rb::physics
