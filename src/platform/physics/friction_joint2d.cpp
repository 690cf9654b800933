/*
 * Passes a force limit and a torque limit to a Box2D friction joint. Setters change the live joint
 * in place, or queue it to be made when there is none. Loaded values take another path: the base
 * class queues the joint after reading the fields, and createJoint picks them up.
 */
#include "platform/physics/friction_joint2d.h"
#include "platform/physics/physics_settings.h"

#include <algorithm>

#include "platform/core/fields.h"
#include "platform/physics/box2d_convert.h"

namespace rb {

void FrictionJoint2D::setMaxForce(float force) {
    maxForce_ = std::max(0.0f, force);
    applyLimits();
}

void FrictionJoint2D::setMaxTorque(float torque) {
    maxTorque_ = std::max(0.0f, torque);
    applyLimits();
}

// Sends both limits whichever one changed. The bodies are woken because a sleeping pair would not
// react to a lower limit until something else disturbed it.
void FrictionJoint2D::applyLimits() {
    auto* j = static_cast<b2FrictionJoint*>(joint());
    if (!j) {
        changed();
        return;
    }
    j->SetMaxForce(maxForce_);
    j->SetMaxTorque(maxTorque_);
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

void FrictionJoint2D::reflectJoint(Fields& f) {
    f("maxForce", maxForce_, physics::kForceRange);
    f("maxTorque", maxTorque_, physics::kForceRange);
    if (f.mode() != Fields::Mode::Load) return;
    // NaN fails this comparison too, so it also ends as 0.
    if (!(maxForce_ >= 0)) {
        f.error("field 'maxForce': must be 0 or more");
        maxForce_ = 0;
    }
    if (!(maxTorque_ >= 0)) {
        f.error("field 'maxTorque': must be 0 or more");
        maxTorque_ = 0;
    }
}

b2Joint* FrictionJoint2D::createJoint(b2World& world, b2Body& own, b2Body& other, Vec2 ownAnchor,
                                      Vec2 otherAnchor) {
    b2FrictionJointDef def;
    def.bodyA = &own;
    def.bodyB = &other;
    // Box2D keeps anchors in each body's own frame, so the world points are converted with the
    // bodies' present poses.
    def.localAnchorA = own.GetLocalPoint(toB2(ownAnchor));
    def.localAnchorB = other.GetLocalPoint(toB2(otherAnchor));
    def.maxForce = maxForce_;
    def.maxTorque = maxTorque_;
    def.collideConnected = enableCollision();
    return world.CreateJoint(&def);
}

}  // namespace rb
