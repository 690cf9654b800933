#pragma once
// A pointer of a hint, nudging back and forth by 40 canvas units: up and
// down above a target in Level1 and Level18, sideways in Level7. `isOne`
// picks which half of the cycle moves out, so two pointers can alternate.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"
#include "platform/tween/sequence.h"

class PointerAnim : public rb::Behaviour {
public:
    const char* typeName() const override { return "PointerAnim"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;
    void onDisabled() override;

    bool isOne = false;

    static constexpr float kReach = 40;
    static constexpr float kMoveSeconds = 0.4f;

private:
    rb::Routine Loop(bool alongX, bool outFirst);

    rb::Sequence playing_;
    rb::Vec3 start_;  // in the parent's space
    bool started_ = false;
};
