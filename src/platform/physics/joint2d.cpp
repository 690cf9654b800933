/*
 * Manages the life of a Box2D joint on behalf of the component. Changes to the shared fields do
 * not touch the joint; they queue it in the physics world, and rebuild() later destroys the old
 * one and asks the subclass for a new one. Registration with the world lasts from the first
 * enabling until destruction, so a disabled joint stays known but holds nothing.
 */
#include "platform/physics/joint2d.h"
#include "platform/physics/physics_settings.h"

#include "platform/core/fields.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/physics/box2d_convert.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

namespace rb {

Joint2D::~Joint2D() {
    // After onDestroyed or forgetWorld the joint is no longer registered, so nothing is undone
    // twice.
    if (!registered_ || !PhysicsWorld::exists()) return;
    destroyJoint();
    PhysicsWorld::current().removeJoint(*this);
}

// ---------------------------------------------------------------- fields

void Joint2D::setConnectedBody(Rigidbody2D* body) {
    connectedBody_.reset(body);
    // Choosing a body, or null for the world, ends the state in which a lost connection keeps the
    // joint from being made.
    connectedLost_ = false;
    changed();
}

void Joint2D::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    changed();
}

void Joint2D::setConnectedAnchor(Vec2 anchor) {
    connectedAnchor_ = anchor;
    changed();
}

void Joint2D::setAutoConfigureConnectedAnchor(bool on) {
    autoConfigureConnectedAnchor_ = on;
    changed();
}

void Joint2D::setEnableCollision(bool on) {
    enableCollision_ = on;
    changed();
}

Rigidbody2D* Joint2D::attachedRigidbody() const {
    return gameObject().getComponent<Rigidbody2D>();
}

void Joint2D::reflect(Fields& f) {
    f("connectedBody", connectedBody_);
    f("anchor", anchor_, physics::kOffsetRange);
    f("connectedAnchor", connectedAnchor_, physics::kOffsetRange);
    f("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor_);
    f("enableCollision", enableCollision_);
    reflectJoint(f);
    if (f.mode() != Fields::Mode::Load) return;
    // Checked after all fields are read, and only on loading; setConnectedBody leaves this case to
    // rebuild().
    if (connectedBody_ && connectedBody_.get() == attachedRigidbody()) {
        f.error("field 'connectedBody': a joint cannot tie its own body to itself");
        connectedBody_.reset();
    }
    connectedLost_ = false;
    changed();
}

// ---------------------------------------------------------------- lifecycle

void Joint2D::onEnabled() {
    if (!PhysicsWorld::exists()) return;
    if (!registered_) {
        registered_ = true;
        PhysicsWorld::current().addJoint(*this);
    }
    changed();
}

void Joint2D::onDisabled() {
    destroyJoint();
}

void Joint2D::onDestroyed() {
    destroyJoint();
    if (registered_ && PhysicsWorld::exists()) PhysicsWorld::current().removeJoint(*this);
    registered_ = false;
}

void Joint2D::changed() {
    if (enabledHookRan() && !destroyed() && PhysicsWorld::exists())
        PhysicsWorld::current().queueJoint(*this);
}

void Joint2D::destroyJoint() {
    if (!joint_) return;
    // During teardown only the pointer is dropped, as the Box2D world frees its own joints.
    if (PhysicsWorld::exists() && !PhysicsWorld::current().tearingDown())
        PhysicsWorld::current().b2().DestroyJoint(joint_);
    joint_ = nullptr;
}

void Joint2D::bodyGone(PhysicsBody& body) {
    // Remembers that a connected body existed. Without this flag a reference that has become null
    // would look like a joint to the world, and rebuild() would pin the own body to the ground.
    if (body.rigidbody() && body.rigidbody() == connectedBody_.get()) connectedLost_ = true;
    destroyJoint();
}

// Drops the pointer without calling Box2D, and clears the registration so that the destructor
// leaves the world alone.
void Joint2D::forgetWorld() {
    joint_ = nullptr;
    registered_ = false;
    queued_ = false;
}

bool Joint2D::rebuild() {
    // The old joint goes first, so every early return below leaves the component holding nothing.
    destroyJoint();
    if (!enabledHookRan() || destroyed()) return true;
    PhysicsWorld& world = PhysicsWorld::current();
    Rigidbody2D* own = gameObject().getComponent<Rigidbody2D>();
    if (!own || !own->body_) return true;  // made when a rigid body comes here
    Rigidbody2D* other = connectedBody_.get();
    if (!other && connectedLost_) return true;
    if (other == own) {
        if (!warnedSelf_)
            world.runtime().log().warn(std::string("physics: ") + typeName() + " on '" +
                                       gameObject().name() +
                                       "' is connected to its own body and holds nothing");
        warnedSelf_ = true;
        return true;
    }
    // The connected body has no simulated body yet; false tells the caller that the joint is still
    // waiting.
    if (other && !other->body_) return false;

    const Vec2 ownAnchor = transform().transformPoint(Vec3(anchor_)).xy();
    // With the own anchor at world (3,1) and an unrotated, unscaled connected object at (1,1), the
    // connected anchor becomes (2,0). The result is stored, so it remains when automatic mode is
    // turned off.
    if (autoConfigureConnectedAnchor_)
        connectedAnchor_ =
            other ? other->transform().inverseTransformPoint(Vec3(ownAnchor)).xy() : ownAnchor;
    const Vec2 otherAnchor =
        other ? other->transform().transformPoint(Vec3(connectedAnchor_)).xy() : connectedAnchor_;
    b2Body& ownBody = own->body_->b2();
    b2Body& otherBody = other ? other->body_->b2() : world.ground();
    joint_ = createJoint(world.b2(), ownBody, otherBody, ownAnchor, otherAnchor);
    if (!joint_) return true;
    // Lets code that meets the Box2D joint find its component again.
    joint_->GetUserData().pointer = userData(this);
    ownBody.SetAwake(true);
    otherBody.SetAwake(true);
    return true;
}

}  // namespace rb
