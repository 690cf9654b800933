/*
 * Measures a frame by difference: begin() copies the physics world's and this thread's running
 * counters, and end() adds what they gained to a FrameStats. Each begin() needs its end() on the
 * same thread. The constructor switches step timing on and the destructor switches it off.
 */
#include "app/frame_meter.h"

#include <algorithm>

#include "app/allocation_count.h"
#include "platform/physics/physics_world.h"

namespace rb {

namespace {

double clockReadingSeconds() {
    using Clock = std::chrono::steady_clock;
    // Interruptions only lengthen a gap, so the smallest of 2000 is kept.
    double best = 1;
    for (int i = 0; i < 2000; ++i) {
        const auto a = Clock::now();
        const auto b = Clock::now();
        best = std::min(best, std::chrono::duration<double>(b - a).count());
    }
    return best;
}

}  // namespace

FrameMeter::FrameMeter(PhysicsWorld& physics)
    : physics_(physics), clockReading_(clockReadingSeconds()) {
    physics_.setTimingSteps(true);
}

FrameMeter::~FrameMeter() {
    physics_.setTimingSteps(false);
}

void FrameMeter::begin() {
    stepSeconds_ = physics_.stepTimes().stepSeconds;
    box2dSeconds_ = physics_.stepTimes().box2dSeconds;
    steps_ = physics_.stepTimes().steps;
    allocations_ = allocationsOnThisThread();
    start_ = std::chrono::steady_clock::now();
}

void FrameMeter::end(FrameStats& into) {
    const auto end = std::chrono::steady_clock::now();
    // Counted before push_back, whose growth may allocate.
    into.allocations += allocationsOnThisThread() - allocations_;
    into.seconds.push_back(std::chrono::duration<double>(end - start_).count());
    const auto steps = static_cast<double>(physics_.stepTimes().steps - steps_);
    // With 3 steps and a 50 ns reading, 300 ns come off.
    const double step = physics_.stepTimes().stepSeconds - stepSeconds_ - 2 * clockReading_ * steps;
    const double box2d = physics_.stepTimes().box2dSeconds - box2dSeconds_;
    into.stepSeconds += step;
    into.box2dSeconds += box2d;
    if (steps > 0 && box2d > 0) into.stepRatios.push_back(step / box2d);
}

}  // namespace rb
