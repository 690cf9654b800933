/*
 * Keeps one Box2D body and one object's transform in agreement. Before a step, touchedByCode tells
 * whether code moved anything that matters and syncPose pushes the new pose into Box2D, by
 * velocity or by teleport; after it, writeBack copies the simulated pose out. Both compare against
 * lastPosition_ and lastAngle_, the pose the two sides last agreed on. Colliders come and go
 * through attach and detach, which queue a mass update that the world later runs through
 * applyMass.
 */
#include "platform/physics/physics_body.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/physics/box2d_convert.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/joint2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/transform_pose.h"

namespace rb {

namespace {

// An object does not count as below itself; checkHierarchy tests that case separately.
bool isBelow(const GameObject& o, const GameObject& ancestor) {
    for (const GameObject* p = o.parent(); p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

// The allowance grows with the coordinate, as float rounding does: at 1000 units a tolerance of
// 1e-4 becomes about 1.1e-3.
bool near(float now, float last, float tolerance) {
    return std::fabs(now - last) <= tolerance + 1e-6f * std::fabs(last);
}

// The turn from `from` to `to` the short way round, radians.
float turn(float from, float to) {
    // remainder folds the difference into half a turn either way: from 170 to -170 degrees gives
    // +20, not -340.
    return std::remainder(to - from, 2 * kPi);
}

class Waker final : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* f) override {
        f->GetBody()->SetAwake(true);
        return true;
    }
};

}  // namespace

PhysicsBody::PhysicsBody(PhysicsWorld& world, GameObject& object, Rigidbody2D* rigidbody)
    : world_(world), object_(object), rigidbody_(rigidbody) {
    const Pose2 pose = worldPose(object.transform());
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = toB2(pose.position);
    def.angle = pose.degrees * kDegToRad;
    def.enabled = rigidbody == nullptr;
    def.userData.pointer = userData(this);
    body_ = world.b2().CreateBody(&def);
    // Starting from the agreed pose keeps the first syncPose from taking the creation for a move.
    lastPosition_ = pose.position;
    lastAngle_ = def.angle;
    chain_ = chainSignature(depth_);
    world.addBody(*this);
}

PhysicsBody::~PhysicsBody() {
    // Comes before the early return, because the watch counts sit in transforms that can outlive
    // the world.
    unwatchAll();
    // After abandon body_ is null, and the test stops there without touching world_.
    if (!body_ || world_.tearingDown()) return;
    for (b2JointEdge* e = body_->GetJointList(); e;) {
        // Taken first, so the walk survives if bodyGone destroys the joint, whose edge goes with
        // it.
        b2JointEdge* next = e->next;
        if (Joint2D* joint = jointOf(e->joint)) joint->bodyGone(*this);
        e = next;
    }
    // Detaching can queue this body for a mass update, so removeBody, which clears that entry,
    // must follow. It also reads body_, so DestroyBody comes last.
    releaseColliders();
    world_.removeBody(*this);
    world_.b2().DestroyBody(body_);
}

Transform& PhysicsBody::transform() const {
    return object_.transform();
}

// ---------------------------------------------------------------- colliders

void PhysicsBody::attach(Collider2D& collider) {
    watchStale_ = true;
    collider.body_ = this;
    colliders_.push_back(&collider);
    if (&collider.gameObject() != &object_) ++foreign_;
    collider.buildFixtures();
    massChanged();
}

void PhysicsBody::detach(Collider2D& collider) {
    watchStale_ = true;
    collider.destroyFixtures();
    std::erase(colliders_, &collider);
    if (&collider.gameObject() != &object_) --foreign_;
    collider.body_ = nullptr;
    massChanged();
    // The host is reported rather than deleted, since this call may be running inside it. The
    // world drops empty hosts at the start of syncBodies.
    if (isStaticHost() && colliders_.empty()) world_.hostEmptied();
}

void PhysicsBody::releaseColliders() {
    while (!colliders_.empty()) {
        Collider2D& c = *colliders_.back();
        detach(c);
        world_.requestAttach(c);
    }
}

// Clearing body_ makes the destructor return early later on.
void PhysicsBody::abandon() {
    for (Collider2D* c : colliders_) c->forgetBody();
    colliders_.clear();
    body_ = nullptr;
}

// ---------------------------------------------------------------- mass

void PhysicsBody::massChanged() {
    // However many fixtures change before the next flush, the flag keeps the body to one entry in
    // the queue.
    if (isStaticHost() || massQueued_) return;
    massQueued_ = true;
    world_.queueMass(*this);
}

void PhysicsBody::applyMass() {
    massQueued_ = false;
    if (!rigidbody_ || body_->GetType() != b2_dynamicBody) return;
    // The shapes at unit density give the centre and the spread of the mass;
    // trigger areas count only when there is nothing solid.
    float total = 0, inertia = 0;
    b2Vec2 weighted(0, 0);
    auto add = [&](bool sensors) {
        for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
            if (f->IsSensor() != sensors) continue;
            b2MassData m;
            f->GetShape()->ComputeMass(&m, 1.0f);
            total += m.mass;
            weighted += m.mass * m.center;
            // ComputeMass gives inertia about the body's origin, not the shape's centre, so the
            // values can simply be added.
            inertia += m.I;
        }
    };
    add(false);
    if (total <= 0) add(true);
    b2MassData data;
    data.mass = rigidbody_->mass();
    data.center.SetZero();
    data.I = 0;
    if (total > 0) {
        const b2Vec2 centre = (1.0f / total) * weighted;
        // Moves the inertia from the origin to the centre of mass, then scales it to the set mass.
        // Shapes of mass 4 and inertia 20 centred 2 units out, for a body of mass 8: (20 - 16) * 2
        // = 8.
        const float spread = (inertia - total * b2Dot(centre, centre)) * (data.mass / total);
        data.center = centre;
        if (spread > 0) data.I = spread + data.mass * b2Dot(centre, centre);
    }
    body_->SetMassData(&data);
}

// ---------------------------------------------------------------- per step

std::uint64_t PhysicsBody::chainSignature(int& depth) const {
    // Mixes in the ancestors' addresses in order, so a new parent anywhere up the chain changes
    // the result. The same walk counts the depth, 0 for a root object.
    std::uint64_t sig = 1469598103934665603ull;
    int d = 0;
    for (const GameObject* p = object_.parent(); p; p = p->parent(), ++d)
        sig = (sig ^ reinterpret_cast<std::uintptr_t>(p)) * 1099511628211ull;
    depth = d;
    return sig;
}

bool PhysicsBody::touchedByCode() const {
    if (watchStale_) rewatch();
    for (const Watched& w : watched_)
        if (w.transform->touched() > seen_) return true;
    return false;
}

// This body's transform and those above it; for colliders below it, theirs
// up to it.
void PhysicsBody::rewatch() const {
    // Gives back the old counts before taking new ones, or the transforms would stay watched for
    // good.
    unwatchAll();
    const auto add = [&](const GameObject& o) {
        Transform& t = o.transform();
        t.watch();
        watched_.push_back({&t, t.weak_from_this()});
    };
    for (const GameObject* o = &object_; o; o = o->parent()) add(*o);
    // Stops at this body's object, whose chain is already in the list. Two colliders under one
    // parent watch it twice, and unwatchAll gives back both.
    for (const Collider2D* c : colliders_)
        for (const GameObject* o = &c->gameObject(); o && o != &object_; o = o->parent()) add(*o);
    watchStale_ = false;
}

void PhysicsBody::unwatchAll() const {
    for (const Watched& w : watched_)
        if (!w.alive.expired()) w.transform->unwatch();
    watched_.clear();
    watchStale_ = true;
}

void PhysicsBody::checkHierarchy() {
    watchStale_ = true;
    const std::uint64_t chain = chainSignature(depth_);
    if (isStaticHost()) {
        if (chain == chain_) return;
        chain_ = chain;
        // Moved under a rigid body: the colliders are its now.
        if (world_.bodyAbove(object_)) releaseColliders();
        return;
    }
    // Colliders on the body's own object move with it, so without foreign ones there is nothing to
    // check.
    if (foreign_ == 0) return;
    // The index advances only past a collider that stays; detach closes the gap at i.
    for (size_t i = 0; i < colliders_.size();) {
        Collider2D& c = *colliders_[i];
        if (&c.gameObject() == &object_ || isBelow(c.gameObject(), object_)) {
            ++i;
            continue;
        }
        detach(c);
        world_.requestAttach(c);
    }
}

bool PhysicsBody::syncPose(float dt) {
    const Pose2 now = worldPose(transform());
    const float lastDegrees = lastAngle_ * kRadToDeg;
    if (near(now.position.x, lastPosition_.x, physics::kPoseTolerance) &&
        near(now.position.y, lastPosition_.y, physics::kPoseTolerance) &&
        near(now.degrees, lastDegrees, physics::kAngleTolerance)) {
        // Without this the velocity of the last drive would carry the body on past where code left
        // it.
        if (driven_) {
            // Code stopped moving it: so does the body.
            body_->SetLinearVelocity(b2Vec2(0, 0));
            body_->SetAngularVelocity(0);
            driven_ = false;
        }
        return false;
    }
    const float angle = now.degrees * kDegToRad;
    if (canDrive(now.position, angle, dt))
        drive(now.position, angle, dt);
    else
        teleport(now.position, angle);
    return true;
}

bool PhysicsBody::canDrive(Vec2 position, float angle, float dt) const {
    // A dt of 0 must be refused here, because drive divides by it.
    if (dt <= 0 || !rigidbody_ || body_->GetType() != b2_kinematicBody || !body_->IsEnabled())
        return false;
    const b2Vec2 from = body_->GetPosition();
    const Vec2 move{position.x - from.x, position.y - from.y};
    return move.length() <= physics::kMaxDriveDistance &&
           std::fabs(turn(body_->GetAngle(), angle)) <= physics::kMaxDriveDegrees * kDegToRad;
}

void PhysicsBody::drive(Vec2 position, float angle, float dt) {
    const b2Vec2 from = body_->GetPosition();
    const float turned = turn(body_->GetAngle(), angle);
    // Box2D covers the way itself: 0.1 units in a 0.02 s step needs 5 units/s.
    body_->SetLinearVelocity(b2Vec2((position.x - from.x) / dt, (position.y - from.y) / dt));
    body_->SetAngularVelocity(turned / dt);
    body_->SetAwake(true);
    // Where the step will leave it.
    lastPosition_ = position;
    // Follows Box2D's own angle, which runs on past a full turn: from 350 degrees to 10 gives 370.
    lastAngle_ = body_->GetAngle() + turned;
    driven_ = true;
}

void PhysicsBody::teleport(Vec2 position, float angle) {
    body_->SetTransform(toB2(position), angle);
    lastPosition_ = position;
    lastAngle_ = angle;
    // A static body does not sleep or wake itself, so what rests on it has to be woken instead.
    if (body_->GetType() == b2_staticBody)
        wakeNeighbours();
    else
        body_->SetAwake(true);
}

void PhysicsBody::checkShapes() {
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D& c = *colliders_[i];
        if (c.shapeKeyChanged()) c.reshape();
        c.checkLayer();
    }
}

void PhysicsBody::checkLayers() {
    for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->checkLayer();
}

bool PhysicsBody::writeBack() {
    const b2Vec2 p = body_->GetPosition();
    const float a = body_->GetAngle();
    // An exact compare is enough, as a sleeping body's pose does not change by a single bit.
    if (p.x == lastPosition_.x && p.y == lastPosition_.y && a == lastAngle_) return false;
    // Not a move by code: the bridge has seen it if it had seen all before.
    const bool seenAll = !touchedByCode();
    transform().setPoseFromSimulation({p.x, p.y}, a * kRadToDeg);
    // If a move by code is still waiting, seen_ stays as it was and the next syncBodies picks it
    // up.
    if (seenAll) seenNow();
    lastPosition_ = {p.x, p.y};
    lastAngle_ = a;
    return true;
}

void PhysicsBody::wakeNeighbours() {
    // The contact list covers what lay against the old place; the box queries below find what lies
    // at the new one.
    for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) e->other->SetAwake(true);
    // A disabled body's fixtures have no boxes in the broad phase, and GetAABB would assert.
    if (!body_->IsEnabled()) return;
    Waker waker;
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
        world_.b2().QueryAABB(&waker, f->GetAABB(0));
}

}  // namespace rb
