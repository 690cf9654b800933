/*
 * Keeps a Box2D distance joint in line with the component's length settings. A new fixed length
 * goes straight to the live joint, while changes of mode queue it to be made again. Rod and rope
 * differ only in the minimum length, and lengths handed to Box2D never fall below its linear slop.
 */
#include "platform/physics/distance_joint2d.h"
#include "platform/physics/physics_settings.h"

#include <algorithm>

#include "platform/core/fields.h"
#include "platform/physics/box2d_convert.h"

namespace rb {

void DistanceJoint2D::setDistance(float distance) {
    // A negative length or NaN becomes 0 here.
    distance_ = std::max(0.0f, distance);
    auto* j = static_cast<b2DistanceJoint*>(joint());
    if (!j || autoConfigureDistance_) {
        changed();
        return;
    }
    // Open the range first so that neither end clamps the other.
    const float length = std::max(distance_, b2_linearSlop);
    // Going from 5 to 2, a minimum still at 5 would hold the maximum at 5. Going from 2 to 5, the
    // maximum must grow before the minimum can follow.
    j->SetMinLength(b2_linearSlop);
    j->SetMaxLength(length);
    j->SetMinLength(maxDistanceOnly_ ? b2_linearSlop : length);
    j->SetLength(length);
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

void DistanceJoint2D::setAutoConfigureDistance(bool on) {
    if (autoConfigureDistance_ == on) return;
    autoConfigureDistance_ = on;
    changed();
}

void DistanceJoint2D::setMaxDistanceOnly(bool on) {
    if (maxDistanceOnly_ == on) return;
    maxDistanceOnly_ = on;
    changed();
}

void DistanceJoint2D::reflectJoint(Fields& f) {
    f("distance", distance_, physics::kSizeRange);
    f("autoConfigureDistance", autoConfigureDistance_);
    f("maxDistanceOnly", maxDistanceOnly_);
    // Written as a negation so that NaN is rejected as well.
    if (f.mode() == Fields::Mode::Load && !(distance_ >= 0)) {
        f.error("field 'distance': must be 0 or more");
        distance_ = 1;
    }
}

b2Joint* DistanceJoint2D::createJoint(b2World& world, b2Body& own, b2Body& other, Vec2 ownAnchor,
                                      Vec2 otherAnchor) {
    // The measured length replaces the stored one, so distance() reports it afterwards.
    if (autoConfigureDistance_) distance_ = (ownAnchor - otherAnchor).length();
    b2DistanceJointDef def;
    def.bodyA = &own;
    def.bodyB = &other;
    def.localAnchorA = own.GetLocalPoint(toB2(ownAnchor));
    def.localAnchorB = other.GetLocalPoint(toB2(otherAnchor));
    def.length = std::max(distance_, b2_linearSlop);
    // Equal limits: a rigid rod. A rope keeps only the upper one; with no
    // stiffness there is no spring either way.
    def.minLength = maxDistanceOnly_ ? b2_linearSlop : def.length;
    def.maxLength = def.length;
    def.collideConnected = enableCollision();
    return world.CreateJoint(&def);
}

}  // namespace rb
