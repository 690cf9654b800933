/*
 * Keeps a rigid body's settings and motion and mirrors them to a Box2D body that is made in
 * onCreated and released in onDestroyed. Most setters store the field and then push the whole set
 * through applySettings, which does nothing while there is no body. Velocities are read from the
 * Box2D body while it exists and from the fields otherwise. Forces add up until applyForce uses
 * them in a step, whereas impulses change the velocity at once.
 */
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/physics_settings.h"

#include <algorithm>
#include <cmath>

#include "platform/core/fields.h"
#include "platform/core/game_object.h"
#include "platform/physics/box2d_convert.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/transform_pose.h"

namespace rb {

namespace {

b2BodyType b2Type(BodyType t) {
    switch (t) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            // Leaves the switch for the final return, which also catches values outside the enum.
            break;
    }
    return b2_dynamicBody;
}

bool finite(float v) {
    return std::isfinite(v);
}

}  // namespace

// Constructor and destructor are defined here because the unique_ptr member needs the full
// PhysicsBody type, which the header only declares.
Rigidbody2D::Rigidbody2D() = default;
Rigidbody2D::~Rigidbody2D() = default;

// ---------------------------------------------------------------- fields

void Rigidbody2D::reflect(Fields& f) {
    f("bodyType", bodyType_);
    f("mass", mass_, physics::kMassRange);
    f("gravityScale", gravityScale_, physics::kFactorRange);
    f("linearDamping", linearDamping_, physics::kSurfaceRange);
    f("angularDamping", angularDamping_, physics::kSurfaceRange);
    f("fixedRotation", fixedRotation_);
    f("simulated", simulated_);
    f("bullet", bullet_);
    // The live velocities belong to the Box2D body, so the fields work on copies; after a load
    // only a changed copy is written back, which spares an untouched spin the round trip through
    // degrees.
    const Vec2 v0 = velocity();
    const float w0 = angularVelocity();
    Vec2 v = v0;
    float w = w0;
    f("velocity", v, physics::kVelocityRange);
    f("angularVelocity", w, physics::kAngularVelocityRange);
    if (f.mode() != Fields::Mode::Load) return;

    const int type = static_cast<int>(bodyType_);
    if (type < 0 || type >= static_cast<int>(enumNames(BodyType{}).size())) {
        f.error("field 'bodyType': must be Dynamic, Kinematic or Static, got " +
                std::to_string(type));
        bodyType_ = BodyType::Dynamic;
    }
    // The negated comparison catches NaN as well as zero and negatives; the second test catches
    // infinity.
    if (!(mass_ > 0) || !finite(mass_)) {
        f.error("field 'mass': must be above 0");
        mass_ = physics::kDefaultMass;
    }
    if (!finite(gravityScale_)) {
        f.error("field 'gravityScale': must be a number");
        gravityScale_ = 1;
    }
    if (!(linearDamping_ >= 0) || !(angularDamping_ >= 0)) {
        f.error("fields 'linearDamping' and 'angularDamping': must be 0 or more");
        // Only the bad value is replaced: linear -1 with angular 0.05 becomes 0 and 0.05.
        linearDamping_ = std::max(0.0f, finite(linearDamping_) ? linearDamping_ : 0.0f);
        angularDamping_ = std::max(0.0f, finite(angularDamping_) ? angularDamping_ : 0.0f);
    }
    // Goes before the velocities because Box2D ignores a velocity set on a static body, so a new
    // type has to be in place first.
    applySettings();
    if (!(v == v0)) setVelocity(v);
    if (w != w0) setAngularVelocity(w);
}

void Rigidbody2D::setBodyType(BodyType type) {
    bodyType_ = type;
    applySettings();
}

void Rigidbody2D::setMass(float mass) {
    // Zero and negative masses become kMinMass, while NaN and infinity become kDefaultMass;
    // addImpulse and applyForce divide by this value.
    mass_ = finite(mass) ? std::max(mass, physics::kMinMass) : physics::kDefaultMass;
    if (body_) body_->applyMass();
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    applySettings();
}

void Rigidbody2D::setLinearDamping(float damping) {
    // With 0 as the first argument, std::max returns 0 for NaN too.
    linearDamping_ = std::max(0.0f, damping);
    applySettings();
}

void Rigidbody2D::setAngularDamping(float damping) {
    angularDamping_ = std::max(0.0f, damping);
    applySettings();
}

void Rigidbody2D::setFixedRotation(bool on) {
    fixedRotation_ = on;
    applySettings();
}

void Rigidbody2D::setSimulated(bool on) {
    simulated_ = on;
    applySettings();
}

void Rigidbody2D::setBullet(bool on) {
    bullet_ = on;
    applySettings();
}

void Rigidbody2D::applySettings() {
    if (!body_) return;
    b2Body& b = body_->b2();
    const b2BodyType type = b2Type(bodyType_);
    if (b.GetType() != type) b.SetType(type);
    b.SetGravityScale(gravityScale_);
    b.SetLinearDamping(linearDamping_);
    b.SetAngularDamping(angularDamping_);
    // Box2D zeroes the angular velocity when this flag changes.
    if (b.IsFixedRotation() != fixedRotation_) b.SetFixedRotation(fixedRotation_);
    if (b.IsBullet() != bullet_) b.SetBullet(bullet_);
    // The body takes part only if it is simulated and the component is enabled, so onEnabled and
    // onDisabled need only call this method again.
    const bool on = simulated_ && enabledHookRan();
    if (b.IsEnabled() != on) b.SetEnabled(on);
    // Box2D recomputes the mass after type and rotation changes; put ours back.
    body_->applyMass();
}

// ---------------------------------------------------------------- motion

Vec2 Rigidbody2D::velocity() const {
    return body_ ? fromB2(body_->b2().GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::setVelocity(Vec2 v) {
    // Stored even when there is a body, but the simulation does not update this copy; velocity()
    // reads the body instead.
    velocity_ = v;
    if (body_) body_->b2().SetLinearVelocity(toB2(v));
}

float Rigidbody2D::angularVelocity() const {
    // Box2D works in radians: pi radians per second reads as 180 here.
    return body_ ? body_->b2().GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->b2().SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::addForce(Vec2 force) {
    if (bodyType_ != BodyType::Dynamic || !PhysicsWorld::exists()) return;
    force_ += force;
    // The flag keeps the body in the queue once however many forces arrive: (3, 0) and then (0, 4)
    // make one entry with the force (3, 4).
    if (!forceQueued_) {
        forceQueued_ = true;
        PhysicsWorld::current().queueForce(*this);
    }
}

void Rigidbody2D::applyForce(float dt) {
    // Cleared before the checks below, so a force that cannot be used now is dropped rather than
    // carried into a later step.
    forceQueued_ = false;
    const Vec2 force = force_;
    force_ = {};
    if (!body_ || bodyType_ != BodyType::Dynamic || !body_->b2().IsEnabled()) return;
    b2Body& b = body_->b2();
    // Force 10 on mass 2 with dt 0.02 adds 0.1 to the velocity.
    b.SetLinearVelocity(b.GetLinearVelocity() + toB2(force * (dt / mass_)));
    b.SetAwake(true);
}

void Rigidbody2D::addImpulse(Vec2 impulse) {
    if (bodyType_ != BodyType::Dynamic) return;
    // No dt is involved: impulse 6 on mass 2 adds 3. Without a body the result stays in velocity_
    // and is handed over in onCreated.
    setVelocity(velocity() + impulse / mass_);
    wakeUp();
}

Vec2 Rigidbody2D::position() const {
    // With a body this is the simulated pose, so a transform moved by code shows here only once
    // the world has taken the move in.
    return body_ ? fromB2(body_->b2().GetPosition()) : worldPose(transform()).position;
}

float Rigidbody2D::rotation() const {
    return body_ ? body_->b2().GetAngle() * kRadToDeg : worldPose(transform()).degrees;
}

bool Rigidbody2D::isAwake() const {
    return body_ && body_->b2().IsAwake();
}

void Rigidbody2D::wakeUp() {
    if (body_) body_->b2().SetAwake(true);
}

// ---------------------------------------------------------------- lifecycle

void Rigidbody2D::onCreated() {
    if (!PhysicsWorld::exists()) return;
    PhysicsWorld& world = PhysicsWorld::current();
    body_ = std::make_unique<PhysicsBody>(world, gameObject(), this);
    // Settings come before the velocities for the same reason as in reflect; the world is told
    // last, when the body is ready to take over colliders and joints.
    applySettings();
    body_->b2().SetLinearVelocity(toB2(velocity_));
    body_->b2().SetAngularVelocity(angularVelocity_ * kDegToRad);
    world.rigidbodyCreated(*this);
}

void Rigidbody2D::onEnabled() {
    applySettings();
}

void Rigidbody2D::onDisabled() {
    applySettings();
}

void Rigidbody2D::onDestroyed() {
    // The world's force queue holds a plain pointer to this component, so it must be taken out
    // before the component goes.
    if (forceQueued_ && PhysicsWorld::exists()) PhysicsWorld::current().dropForce(*this);
    forceQueued_ = false;
    if (body_) {
        // Keep the last motion readable for anything that still asks.
        velocity_ = velocity();
        angularVelocity_ = angularVelocity();
    }
    // Released after the two reads above, which go through the body; from here on the getters
    // return the saved fields.
    body_.reset();
}

}  // namespace rb
