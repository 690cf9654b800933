#pragma once
// Drag between two bodies: it resists their moving and turning relative to
// each other with at most the given force and torque, and lets them go their
// own way beyond that. Against the world, it brings a small sway to a stop.
#include "platform/physics/joint2d.h"

namespace rb {

class FrictionJoint2D final : public Joint2D {
public:
    const char* typeName() const override { return "FrictionJoint2D"; }

    float maxForce() const { return maxForce_; }
    void setMaxForce(float force);
    float maxTorque() const { return maxTorque_; }
    void setMaxTorque(float torque);

protected:
    void reflectJoint(Fields& f) override;
    b2Joint* createJoint(b2World& world, b2Body& own, b2Body& other, Vec2 ownAnchor,
                         Vec2 otherAnchor) override;

private:
    void applyLimits();

    float maxForce_ = 1;
    float maxTorque_ = 1;
};

}  // namespace rb
