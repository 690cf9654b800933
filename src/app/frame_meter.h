#pragma once
// Measures frames one at a time into FrameStats: wall time, allocations on
// this thread, and the physics world's step times.
#include <chrono>

#include "app/frame_stats.h"

namespace rb {

class PhysicsWorld;

class FrameMeter {
public:
    explicit FrameMeter(PhysicsWorld& physics);
    ~FrameMeter();
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;

    void begin();
    void end(FrameStats& into);

private:
    PhysicsWorld& physics_;
    std::chrono::steady_clock::time_point start_;
    long long allocations_ = 0;
    double stepSeconds_ = 0;
    double box2dSeconds_ = 0;
    long long steps_ = 0;
    // What one clock reading costs: a timed step holds two more readings
    // than the Box2D step timed inside it, and they are not the engine's.
    double clockReading_ = 0;
};

}  // namespace rb
