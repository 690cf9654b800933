#pragma once
// A balloon pushed once when it starts, and again whenever the A key is
// pressed (only where a keyboard is attached).
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

class MovingBaloon : public rb::Behaviour {
public:
    const char* typeName() const override { return "MovingBaloon"; }
    void reflect(rb::Fields& f) override;
    void onFirstFrame() override;
    void onUpdate() override;

    bool Move = false;
    rb::Vec2 moveDirection;

    void MoveThis();
};
