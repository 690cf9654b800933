/*
 * Maps degree-based limits and motor settings onto a Box2D revolute joint, which works in radians.
 * The setters share one path that updates the live joint, or queues it when there is none.
 * Updating in place matters because making the joint again takes the current pose as the new zero
 * angle, which would shift the limits.
 */
#include "platform/physics/hinge_joint2d.h"
#include "platform/physics/physics_settings.h"

#include <algorithm>

#include "platform/core/fields.h"
#include "platform/physics/box2d_convert.h"

namespace rb {

namespace {

// The cast is unchecked; it holds because createJoint makes nothing but revolute joints. Null
// stays null.
b2RevoluteJoint* revolute(b2Joint* j) {
    return static_cast<b2RevoluteJoint*>(j);
}

}  // namespace

void HingeJoint2D::setUseLimits(bool on) {
    useLimits_ = on;
    applyLimitsAndMotor();
}

void HingeJoint2D::setLimits(float lowerDegrees, float upperDegrees) {
    lowerAngle_ = lowerDegrees;
    upperAngle_ = upperDegrees;
    applyLimitsAndMotor();
}

void HingeJoint2D::setUseMotor(bool on) {
    useMotor_ = on;
    applyLimitsAndMotor();
}

void HingeJoint2D::setMotorSpeed(float degreesPerSecond) {
    motorSpeed_ = degreesPerSecond;
    applyLimitsAndMotor();
}

void HingeJoint2D::setMaxMotorTorque(float torque) {
    maxMotorTorque_ = std::max(0.0f, torque);
    applyLimitsAndMotor();
}

// Limits and motor change on the live joint, without making it anew.
void HingeJoint2D::applyLimitsAndMotor() {
    b2RevoluteJoint* j = revolute(joint());
    if (!j) {
        changed();
        return;
    }
    // Box2D requires the lower limit not to exceed the upper. The fields keep the caller's order
    // and are sorted only here and in createJoint, so limits of 90 and -30 act as -30 to 90.
    const float lo = std::min(lowerAngle_, upperAngle_), hi = std::max(lowerAngle_, upperAngle_);
    j->EnableLimit(useLimits_);
    j->SetLimits(lo * kDegToRad, hi * kDegToRad);
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(motorSpeed_ * kDegToRad);
    j->SetMaxMotorTorque(maxMotorTorque_);
    // A sleeping body would not feel a motor that was just switched on.
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

float HingeJoint2D::jointAngle() const {
    return joint() ? revolute(joint())->GetJointAngle() * kRadToDeg : 0;
}

float HingeJoint2D::jointSpeed() const {
    return joint() ? revolute(joint())->GetJointSpeed() * kRadToDeg : 0;
}

void HingeJoint2D::reflectJoint(Fields& f) {
    f("useLimits", useLimits_);
    f("lowerAngle", lowerAngle_, kAngleRange);
    f("upperAngle", upperAngle_, kAngleRange);
    f("useMotor", useMotor_);
    f("motorSpeed", motorSpeed_, physics::kAngularVelocityRange);
    f("maxMotorTorque", maxMotorTorque_, physics::kForceRange);
    if (f.mode() == Fields::Mode::Load && !(maxMotorTorque_ >= 0)) {
        f.error("field 'maxMotorTorque': must be 0 or more");
        maxMotorTorque_ = 10000;
    }
}

b2Joint* HingeJoint2D::createJoint(b2World& world, b2Body& own, b2Body& other, Vec2 ownAnchor,
                                   Vec2 otherAnchor) {
    b2RevoluteJointDef def;
    // Box2D measures the angle of body B relative to body A. The own body is therefore B, which
    // makes positive angles and motor speeds turn it counter-clockwise against the connected one.
    def.bodyA = &other;
    def.bodyB = &own;
    def.localAnchorA = other.GetLocalPoint(toB2(otherAnchor));
    def.localAnchorB = own.GetLocalPoint(toB2(ownAnchor));
    // Makes the present pose angle zero. With the own body at 50 degrees and the other at 20, the
    // reference is 30; once the own body reaches 65, the joint angle is 15.
    def.referenceAngle = own.GetAngle() - other.GetAngle();
    def.enableLimit = useLimits_;
    def.lowerAngle = std::min(lowerAngle_, upperAngle_) * kDegToRad;
    def.upperAngle = std::max(lowerAngle_, upperAngle_) * kDegToRad;
    def.enableMotor = useMotor_;
    def.motorSpeed = motorSpeed_ * kDegToRad;
    def.maxMotorTorque = maxMotorTorque_;
    def.collideConnected = enableCollision();
    return world.CreateJoint(&def);
}

}  // namespace rb
