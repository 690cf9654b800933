#pragma once
// A hinge: the two bodies share the anchor point and turn freely about it,
// within limits and driven by a motor when asked. Angles are of the own body
// relative to the connected one, from where they were when the hinge was made.
#include "platform/physics/joint2d.h"

namespace rb {

class HingeJoint2D final : public Joint2D {
public:
    const char* typeName() const override { return "HingeJoint2D"; }

    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on);
    // Degrees.
    float lowerAngle() const { return lowerAngle_; }
    float upperAngle() const { return upperAngle_; }
    void setLimits(float lowerDegrees, float upperDegrees);
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    // Degrees per second, and the torque the motor may use to reach it.
    float motorSpeed() const { return motorSpeed_; }
    void setMotorSpeed(float degreesPerSecond);
    float maxMotorTorque() const { return maxMotorTorque_; }
    void setMaxMotorTorque(float torque);

    // The current angle and turning speed (degrees, degrees per second); 0 when not holding.
    float jointAngle() const;
    float jointSpeed() const;

protected:
    void reflectJoint(Fields& f) override;
    b2Joint* createJoint(b2World& world, b2Body& own, b2Body& other, Vec2 ownAnchor,
                         Vec2 otherAnchor) override;

private:
    void applyLimitsAndMotor();

    bool useLimits_ = false;
    float lowerAngle_ = 0;
    float upperAngle_ = 359;
    bool useMotor_ = false;
    float motorSpeed_ = 0;
    float maxMotorTorque_ = 10000;
};

}  // namespace rb
