#include "app/frame_meter.h"

#include "app/allocation_count.h"
#include "platform/physics/physics_world.h"

namespace rb {

FrameMeter::FrameMeter(PhysicsWorld& physics) : physics_(physics) {
    physics_.setTimingSteps(true);
}

FrameMeter::~FrameMeter() {
    physics_.setTimingSteps(false);
}

void FrameMeter::begin() {
    stepSeconds_ = physics_.stepTimes().stepSeconds;
    box2dSeconds_ = physics_.stepTimes().box2dSeconds;
    allocations_ = allocationsOnThisThread();
    start_ = std::chrono::steady_clock::now();
}

void FrameMeter::end(FrameStats& into) {
    const auto end = std::chrono::steady_clock::now();
    into.allocations += allocationsOnThisThread() - allocations_;
    into.seconds.push_back(std::chrono::duration<double>(end - start_).count());
    into.stepSeconds += physics_.stepTimes().stepSeconds - stepSeconds_;
    into.box2dSeconds += physics_.stepTimes().box2dSeconds - box2dSeconds_;
}

}  // namespace rb
