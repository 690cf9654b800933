#pragma once
// Keeps a bomb's countdown label upright at a fixed world offset from the
// bomb, however the bomb tumbles or is scaled.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

class RotateBombTImer : public rb::Behaviour {
public:
    const char* typeName() const override { return "RotateBombTImer"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;
    void onUpdate() override;

    rb::Vec3 _position;  // the local position it was given
};
