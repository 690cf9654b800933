#pragma once
// The animated hand of a hint. In Level1 it walks through its points over
// and over, hopping from one to the next: press, pull back, let go. In
// Level3 and Level7 it taps a button: up and to the left, and back.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"
#include "platform/tween/sequence.h"

class HandAnimation : public rb::Behaviour {
public:
    const char* typeName() const override { return "HandAnimation"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;
    void onDisabled() override;

    std::vector<rb::Ref<rb::Transform>> CirclePoints;  // visited in order

    static constexpr float kSecondsPerPoint = 0.2f;
    static constexpr float kTapSeconds = 0.4f;  // each way
    static constexpr rb::Vec3 kTapLift{-20, 20, 0};

private:
    rb::Routine CircleLoop();
    rb::Routine TapLoop();

    rb::Sequence playing_;
    std::vector<rb::Vec3> built_;  // where the points were when playing_ was built
    rb::Vec3 start_;               // the tap's pressed position, in the parent's space
    bool tapping_ = false;
};
