/*
 * Runs the Box2D world in step with the game's objects. physicsStep takes in moves made by code,
 * works off the queues, applies forces, steps Box2D, writes poses back, sweeps fast bodies and
 * last delivers the recorded contacts. New attachments, masses and joints wait in pending_,
 * massQueue_ and jointQueue_ until flush handles them in that order, since masses need the
 * fixtures and joints need the bodies. Contacts are told after the step, so callbacks run while
 * Box2D is unlocked. Queries call syncTransforms first, and so see moves made since the last step.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/physics/box2d_convert.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/contact_recorder.h"
#include "platform/physics/joint2d.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/point_effector2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/trigger_sweep.h"

namespace rb {

namespace {

PhysicsWorld* currentWorld = nullptr;

bool inMask(std::uint32_t mask, int layer) {
    // The range test comes first because shifting a 32-bit value by a negative count or by 32 and
    // more is undefined.
    return layer >= 0 && layer < 32 && (mask >> layer & 1u) != 0;
}

// An object is not above itself, so in rigidbodyCreated a second rigid body on one object leaves
// the first one's colliders alone.
bool isAbove(const GameObject& ancestor, const GameObject& o) {
    for (const GameObject* p = o.parent(); p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

class Waker final : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* f) override {
        f->GetBody()->SetAwake(true);
        return true;
    }
};

class PointQuery final : public b2QueryCallback {
public:
    PointQuery(b2Vec2 point, std::uint32_t mask, std::vector<Collider2D*>& out)
        : point_(point), mask_(mask), out_(out) {}
    bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = colliderOf(f);
        // The query matches bounding boxes only, so TestPoint checks the real shape. Returning
        // true means carry on, not a hit.
        if (!c || !inMask(mask_, c->gameObject().layer()) || !f->TestPoint(point_)) return true;
        // A collider with several fixtures under the point is listed once, and so is one the
        // caller already had in the list.
        if (std::find(out_.begin(), out_.end(), c) == out_.end()) out_.push_back(c);
        return true;
    }

private:
    b2Vec2 point_;
    std::uint32_t mask_;
    std::vector<Collider2D*>& out_;
};

class NearestHit final : public b2RayCastCallback {
public:
    explicit NearestHit(std::uint32_t mask) : mask_(mask) {}
    // Box2D reports fixtures in no fixed order. Returning the fraction shortens the ray, so a
    // later report can only be nearer, and the one stored last is the nearest hit.
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider2D* c = colliderOf(f);
        if (!c || !inMask(mask_, c->gameObject().layer())) return -1;  // look through it
        hit.collider = c;
        PhysicsBody* body = bodyOf(f->GetBody());
        hit.rigidbody = body ? body->rigidbody() : nullptr;
        hit.point = fromB2(point);
        hit.normal = fromB2(normal);
        hit.fraction = fraction;
        return fraction;  // only nearer hits from now on
    }
    RaycastHit2D hit;

private:
    std::uint32_t mask_;
};

}  // namespace

PhysicsWorld& PhysicsWorld::current() {
    if (!currentWorld) std::abort();  // the physics components run only with a world
    return *currentWorld;
}

bool PhysicsWorld::exists() {
    return currentWorld != nullptr;
}

PhysicsWorld::PhysicsWorld(Runtime& runtime)
    : runtime_(runtime),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      recorder_(std::make_unique<ContactRecorder>(layers_)),
      sweep_(std::make_unique<TriggerSweep>()) {
    // The same object records contacts and filters pairs, and it was built over layers_, so
    // changes to the table reach it.
    world_->SetContactListener(recorder_.get());
    world_->SetContactFilter(recorder_.get());
    b2BodyDef ground;
    ground_ = world_->CreateBody(&ground);
    bodies_.reserve(256);
    rigidBodies_.reserve(256);
    pending_.reserve(64);
    massQueue_.reserve(64);
    forced_.reserve(32);
    sweepCandidates_.reserve(32);
    collision_.contacts.reserve(b2_maxManifoldPoints);
    currentWorld = this;
    runtime.addSubsystem(this);
}

PhysicsWorld::~PhysicsWorld() {
    // The components outlive the world here: they let go of Box2D without
    // calling it, and the b2World frees everything at once.
    tearingDown_ = true;
    // The colliders live on, so their flags must not claim a place in a list that is gone.
    for (Collider2D* c : pending_) c->pending_ = false;
    pending_.clear();
    const std::vector<PhysicsBody*> bodies = bodies_;
    // Every body is abandoned before the first is destroyed. Each destructor then finds body_ null
    // and returns before it would call removeBody or DestroyBody.
    for (PhysicsBody* b : bodies) b->abandon();
    for (PhysicsBody* b : bodies)
        if (Rigidbody2D* rb = b->rigidbody()) rb->body_.reset();
    hosts_.clear();
    bodies_.clear();
    rigidBodies_.clear();
    for (Joint2D* j : joints_) j->forgetWorld();
    for (PointEffector2D* e : effectors_) e->registered_ = false;
    for (Rigidbody2D* r : forced_) r->forceQueued_ = false;
    // Cleared only if it is still this world, so an older world going away does not unset a newer
    // one.
    if (currentWorld == this) currentWorld = nullptr;
    // The runtime may be gone already, so its address is compared before it is used.
    if (Runtime::exists() && &Runtime::current() == &runtime_) runtime_.removeSubsystem(this);
}

// ---------------------------------------------------------------- settings

Vec2 PhysicsWorld::gravity() const {
    return fromB2(world_->GetGravity());
}

void PhysicsWorld::setGravity(Vec2 g) {
    world_->SetGravity(toB2(g));
    // Box2D applies gravity to awake bodies only; a sleeping one would hang where it is under the
    // new pull.
    for (PhysicsBody* b : bodies_) b->b2().SetAwake(true);
}

void PhysicsWorld::setLayersTouch(int a, int b, bool touch) {
    // Refiltering visits every fixture in the world, so a call that changes nothing ends here.
    if (layers_.touch(a, b) == touch) return;
    layers_.set(a, b, touch);
    // Pairs the table now allows are found again at the next step.
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

bool PhysicsWorld::setLayersTouch(std::string_view a, std::string_view b, bool touch) {
    const int ia = Layers::shared().indexOf(a), ib = Layers::shared().indexOf(b);
    // An unknown layer name leaves the table as it was.
    if (ia < 0 || ib < 0) return false;
    setLayersTouch(ia, ib, touch);
    return true;
}

// ---------------------------------------------------------------- queries

Collider2D* PhysicsWorld::overlapPoint(Vec2 point, std::uint32_t layerMask) {
    std::vector<Collider2D*> all;
    overlapPointAll(point, all, layerMask);
    Collider2D* best = nullptr;
    float bestZ = 0;
    for (Collider2D* c : all) {
        const float z = c->transform().position().z;
        // The lowest z wins; between equals the first one found stays.
        if (!best || z < bestZ) {
            best = c;
            bestZ = z;
        }
    }
    return best;
}

void PhysicsWorld::overlapPointAll(Vec2 point, std::vector<Collider2D*>& out,
                                   std::uint32_t layerMask) {
    syncTransforms();
    PointQuery query(toB2(point), layerMask, out);
    b2AABB box;
    // The small box only gathers candidates; PointQuery tests the exact point.
    box.lowerBound = toB2(point) - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = toB2(point) + b2Vec2(b2_linearSlop, b2_linearSlop);
    world_->QueryAABB(&query, box);
}

RaycastHit2D PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance,
                                   std::uint32_t layerMask) {
    const float length = direction.length();
    // Written as !(x > 0) so that NaN is refused along with zero and negatives. An infinite
    // distance passes and is cut on the next line.
    if (!(length > 0) || !(distance > 0) || !std::isfinite(origin.x) || !std::isfinite(origin.y))
        return {};
    distance = std::min(distance, physics::kLongestRay);
    syncTransforms();
    NearestHit nearest(layerMask);
    // Scales the direction to the wanted length without normalising it first: (3, 4) over a
    // distance of 10 is multiplied by 10 / 5 and ends at (6, 8) from the origin.
    world_->RayCast(&nearest, toB2(origin), toB2(origin + direction * (distance / length)));
    RaycastHit2D hit = nearest.hit;
    // Box2D measures along the ray as a fraction: 0.25 of a 10 unit ray is 2.5 units.
    hit.distance = hit.fraction * distance;
    return hit;
}

void PhysicsWorld::syncTransforms() {
    // With dt 0 canDrive refuses, so even a kinematic body is put at its new pose at once and a
    // query finds it there.
    syncBodies(0);
    flush();
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::physicsStep(float dt) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = timingSteps_ ? Clock::now() : Clock::time_point();
    // syncBodies can send colliders to the waiting list, so flush follows it; forces come after
    // both, when bodies have their fixtures and masses.
    syncBodies(dt);
    flush();
    applyForces(dt);
    // Asked before the step, because a body that falls asleep during it has still moved and needs
    // its write-back.
    const bool anyAwake = checkAwakeBodies();
    recorder_->clear();
    const Clock::time_point box2dStart = timingSteps_ ? Clock::now() : Clock::time_point();
    world_->Step(dt, physics::kVelocityIterations, physics::kPositionIterations);
    const Clock::time_point box2dEnd = timingSteps_ ? Clock::now() : Clock::time_point();
    // With every body asleep Box2D moves nothing and wakes nothing.
    if (anyAwake)
        writeBack();
    else
        sweepCandidates_.clear();
    // Needs the start poses gathered by writeBack, and runs before deliver so that what it records
    // is told in this same step.
    sweep_->run(*world_, layers_, sweepCandidates_, *recorder_);
    if (timingSteps_) {
        const auto seconds = [](Clock::duration d) {
            return std::chrono::duration<double>(d).count();
        };
        stepTimes_.box2dSeconds += seconds(box2dEnd - box2dStart);
        // Read before deliver, so the time spent in callbacks is not counted.
        stepTimes_.stepSeconds += seconds(Clock::now() - start);
        ++stepTimes_.steps;
    }
    deliver();
}

void PhysicsWorld::sceneUnloading(Scene&) {
    // Allows one speed warning per scene rather than one per run.
    speedWarned_ = false;
    // A scene replaced from inside a callback frees the colliders still to be told.
    deliveryCut_ = true;
}

// a. Moves and re-parenting by code since the last step. Bodies nobody moved
// cost a look at a few numbers: the hierarchy's version, the layers', and
// the touch stamps along their transform chains.
void PhysicsWorld::syncBodies(float dt) {
    // Before anything reads them: an empty host's object may be gone already.
    if (hostsEmptied_) {
        hostsEmptied_ = false;
        // Destroying a host takes it out of bodies_, so this must precede the loops below. A host
        // that gained a collider since it was reported is kept.
        std::erase_if(hosts_, [](const auto& entry) { return entry.second->colliders().empty(); });
    }
    const unsigned long long hierarchy = runtime_.hierarchyVersion();
    const bool regrouped = hierarchy != syncedHierarchy_ || bodies_.size() != syncedBodies_;
    const bool relayered = GameObject::layerChanges() != syncedLayers_;
    const bool moved = Transform::watchedTouched() != syncedTouches_;
    // The counters are stored before the work, so a change made while the loops run still shows as
    // new at the next call.
    syncedHierarchy_ = hierarchy;
    syncedLayers_ = GameObject::layerChanges();
    syncedTouches_ = Transform::watchedTouched();
    syncedBodies_ = bodies_.size();
    if (regrouped) {
        // By index: a body may send colliders off to the waiting list.
        for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->checkHierarchy();
        sortByDepth();
    }
    // A driven body needs one more look after code stops moving it, or syncPose could not zero its
    // velocity.
    if (!regrouped && !moved && !relayered && driven_ == 0) return;
    driven_ = 0;
    for (size_t i = 0; i < bodies_.size(); ++i) {
        PhysicsBody& body = *bodies_[i];
        if (body.touchedByCode() || body.driven()) {
            body.syncPose(dt);
            body.checkShapes();
            body.seenNow();
            driven_ += body.driven();
        } else if (relayered) {
            body.checkLayers();
        }
    }
}

// Parents before children, for the write-back. Nearly sorted: an insertion
// sort keeps it cheap and allocation-free.
void PhysicsWorld::sortByDepth() {
    // A child's pose is converted through its parent, whose own pose must be final by then. With
    // depths 0, 2, 1 the last is held, the 2 shifts right and the 1 lands between them.
    for (size_t i = 1; i < bodies_.size(); ++i) {
        PhysicsBody* b = bodies_[i];
        size_t j = i;
        for (; j > 0 && bodies_[j - 1]->depth() > b->depth(); --j) bodies_[j] = bodies_[j - 1];
        bodies_[j] = b;
    }
}

// New colliders find their bodies, masses are put back, joints are made.
void PhysicsWorld::flush() {
    for (size_t i = 0; i < pending_.size(); ++i) {
        Collider2D& c = *pending_[i];
        // Cleared before the tests, so a collider that is skipped here can be queued again later.
        c.pending_ = false;
        // Since it was queued, the collider may have been destroyed, switched off or given a body.
        if (c.destroyed() || c.body_ || !c.isActiveAndEnabled()) continue;
        Rigidbody2D* rb = bodyAbove(c.gameObject());
        PhysicsBody& body = rb ? *rb->body_ : staticHostFor(c.gameObject());
        body.attach(c);
    }
    pending_.clear();
    // Runs once all fixtures are attached, so a body that gained five colliders is computed a
    // single time.
    for (size_t i = 0; i < massQueue_.size(); ++i) massQueue_[i]->applyMass();
    massQueue_.clear();
    size_t waiting = 0;
    for (size_t i = 0; i < jointQueue_.size(); ++i) {
        Joint2D* j = jointQueue_[i];
        // A joint that cannot be built yet stays queued for the next flush. Those are packed to
        // the front: if only B of A, B, C must wait, it moves to slot 0 and the queue shrinks to
        // one.
        if (j->rebuild())
            j->queued_ = false;
        else
            jointQueue_[waiting++] = j;
    }
    jointQueue_.resize(waiting);
}

// b. One-step forces and effectors.
void PhysicsWorld::applyForces(float dt) {
    for (size_t i = 0; i < forced_.size(); ++i) forced_[i]->applyForce(dt);
    forced_.clear();
    // Effectors stay registered and act in every step, unlike the forces above, which are used
    // once.
    for (size_t i = 0; i < effectors_.size(); ++i) effectors_[i]->apply(*this, dt);
}

// Whether any body can move in this step; on the way, a warning about a body
// faster than Box2D would let it move (it would quietly slow it down).
bool PhysicsWorld::checkAwakeBodies() {
    // Squares are compared to save a root: at a limit of 100, a velocity of (80, 70) gives 11300
    // against 10000 and is reported as 106.3 units/s.
    constexpr float limit2 = physics::kSpeedLimit * physics::kSpeedLimit;
    bool anyAwake = false;
    for (b2Body* rigid : rigidBodies_) {
        const b2Body& body = *rigid;
        if (body.GetType() == b2_staticBody || !body.IsAwake() || !body.IsEnabled()) continue;
        anyAwake = true;
        // Once the warning is out, the first awake body answers the question and speeds no longer
        // matter.
        if (speedWarned_) return true;
        const b2Vec2 v = body.GetLinearVelocity();
        if (body.GetType() != b2_dynamicBody || b2Dot(v, v) <= limit2) continue;
        const PhysicsBody* b = bodyOf(rigid);
        speedWarned_ = true;
        char text[200];
        std::snprintf(text, sizeof text,
                      "physics: a body was launched at %.1f units/s; the engine moves at most "
                      "%.0f units/s ('%s')",
                      v.Length(), physics::kSpeedLimit, b->object().name().c_str());
        runtime_.log().warn(text);
        return true;
    }
    return anyAwake;
}

// d. Poses back to the transforms, parents first.
void PhysicsWorld::writeBack() {
    sweepCandidates_.clear();
    constexpr float sweep2 = physics::kSweepDistance * physics::kSweepDistance;
    for (PhysicsBody* b : bodies_) {
        // Static hosts are not moved by the simulation, so there is nothing to write back.
        if (!b->rigidbody()) continue;
        const b2Body& body = b->b2();
        if (body.GetType() == b2_staticBody || !body.IsEnabled()) continue;
        // Read before writeBack overwrites them, since the sweep starts from the old pose.
        const Vec2 from = b->lastPosition();
        const float angle = b->lastAngle();
        if (!b->writeBack()) continue;
        const Vec2 moved = b->lastPosition() - from;
        // The limit of 0.5 units is 0.25 squared, so a move of (0.4, 0.4) gives 0.32 and is swept.
        // A bullet is swept however little it moved.
        if (body.GetType() == b2_dynamicBody && (body.IsBullet() || moved.dot(moved) > sweep2))
            sweepCandidates_.push_back({b, from, angle});
    }
}

// e. Callbacks, to disabled behaviours too.
void PhysicsWorld::deliver() {
    const std::vector<ContactEvent>& events = recorder_->events();
    // A scene unloading inside a callback sets this again, and every delivery loop below then
    // stops.
    deliveryCut_ = false;
    for (size_t i = 0; i < events.size() && !deliveryCut_; ++i) {
        const ContactEvent e = events[i];
        deliverSide(e, true);
        if (!deliveryCut_) deliverSide(e, false);
    }
}

void PhysicsWorld::deliverSide(const ContactEvent& e, bool sideA) {
    Collider2D& own = sideA ? *e.a : *e.b;
    Collider2D& other = sideA ? *e.b : *e.a;
    // Checked again for each side, because the first side's callbacks may have destroyed either
    // collider.
    if (own.destroyed() || other.destroyed()) return;
    // A collider on a child object is told first and its rigid body's object second. When both are
    // the same object, bodyObject is null and it hears once.
    Rigidbody2D* ownBody = sideA ? e.bodyA : e.bodyB;
    GameObject& o = own.gameObject();
    // The body's object hears of its colliders' contacts too.
    GameObject* bodyObject =
        ownBody && &ownBody->gameObject() != &o ? &ownBody->gameObject() : nullptr;
    if (e.trigger) {
        sendTrigger(o, other);
        if (bodyObject && !deliveryCut_) sendTrigger(*bodyObject, other);
        return;
    }
    // One collision_ is filled anew for each side to save allocations, so a behaviour that keeps
    // the reference will later read another contact's values.
    collision_.collider = &other;
    collision_.otherCollider = &own;
    collision_.rigidbody = sideA ? e.bodyB : e.bodyA;
    collision_.otherRigidbody = ownBody;
    // The points of all events share one list: firstPoint 4 with pointCount 2 takes points 4 and
    // 5.
    const auto first = recorder_->points().begin() + e.firstPoint;
    collision_.contacts.assign(first, first + e.pointCount);
    // Always the other's velocity minus one's own: with A at 5 and B at 2 along one axis, A is
    // told -3 and B +3.
    collision_.relativeVelocity = sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    sendCollision(o, collision_);
    if (bodyObject && !deliveryCut_) sendCollision(*bodyObject, collision_);
}

void PhysicsWorld::sendCollision(GameObject& to, const Collision2D& c) {
    if (!to.activeInHierarchy()) return;
    // By index: a callback may add components to its own object.
    const auto& components = to.components();
    // deliveryCut_ is tested before the list is read, because an unloaded scene may have freed
    // this object and its components with it.
    for (size_t i = 0; !deliveryCut_ && i < components.size(); ++i) {
        Component* comp = components[i].get();
        if (comp->isBehaviour() && !comp->destroyed())
            static_cast<Behaviour*>(comp)->onCollision(c);
    }
}

void PhysicsWorld::sendTrigger(GameObject& to, Collider2D& other) {
    if (!to.activeInHierarchy()) return;
    const auto& components = to.components();
    // The order of the two tests matters here for the same reason as in sendCollision.
    for (size_t i = 0; !deliveryCut_ && i < components.size(); ++i) {
        Component* comp = components[i].get();
        if (comp->isBehaviour() && !comp->destroyed())
            static_cast<Behaviour*>(comp)->onTriggerEnter(other);
    }
}

// ---------------------------------------------------------------- bookkeeping

void PhysicsWorld::addBody(PhysicsBody& body) {
    bodies_.push_back(&body);
    // Keeps the bodies of static hosts out of the list, so checkAwakeBodies does not walk the
    // scenery.
    if (body.rigidbody()) rigidBodies_.push_back(&body.b2());
}

void PhysicsWorld::removeBody(PhysicsBody& body) {
    std::erase(bodies_, &body);
    // Reads the Box2D body, so it must be called before DestroyBody.
    if (body.rigidbody()) std::erase(rigidBodies_, &body.b2());
    // A body left in the queue would be used by the next flush after its destruction.
    std::erase(massQueue_, &body);
}

void PhysicsWorld::requestAttach(Collider2D& collider) {
    // The flag keeps a collider from being listed twice without a search. During teardown nothing
    // is queued, since no flush will follow.
    if (collider.pending_ || tearingDown_) return;
    collider.pending_ = true;
    pending_.push_back(&collider);
}

void PhysicsWorld::cancelAttach(Collider2D& collider) {
    collider.pending_ = false;
    // The list holds plain pointers, so a collider must be taken off before it is freed.
    std::erase(pending_, &collider);
}

PhysicsBody& PhysicsWorld::staticHostFor(GameObject& object) {
    // All loose colliders of one object share a host. The lookup makes an empty slot the first
    // time, which the next line fills.
    auto& host = hosts_[&object];
    if (!host) host = std::make_unique<PhysicsBody>(*this, object, nullptr);
    return *host;
}

void PhysicsWorld::queueMass(PhysicsBody& body) {
    // Does not look for duplicates; massChanged guards against them with massQueued_.
    massQueue_.push_back(&body);
}

void PhysicsWorld::queueForce(Rigidbody2D& body) {
    forced_.push_back(&body);
}

void PhysicsWorld::dropForce(Rigidbody2D& body) {
    std::erase(forced_, &body);
}

Rigidbody2D* PhysicsWorld::bodyAbove(const GameObject& object, const Rigidbody2D* except) const {
    // Starts at the object itself, so the nearest rigid body wins. One without a PhysicsBody is
    // passed over, as flush dereferences body_.
    for (const GameObject* o = &object; o; o = o->parent())
        for (const auto& c : o->components()) {
            auto* rb = componentCast<Rigidbody2D>(c.get());
            if (rb && rb != except && !rb->destroyed() && rb->body_) return rb;
        }
    return nullptr;
}

void PhysicsWorld::rigidbodyCreated(Rigidbody2D& rb) {
    // Colliders below it that were static or belonged to a body above now move with it.
    std::vector<Collider2D*> below;
    rb.gameObject().getComponentsInChildren(below);
    for (Collider2D* c : below) {
        PhysicsBody* at = c->body_;
        // A collider without a body needs no detaching; if it is waiting, flush will find this
        // rigid body by itself.
        if (!at || at == rb.body_.get()) continue;
        // Colliders held by a rigid body further down stay with it, since that one is nearer to
        // them.
        if (at->isStaticHost() || isAbove(at->object(), rb.gameObject())) {
            at->detach(*c);
            requestAttach(*c);
        }
    }
    std::vector<Joint2D*> joints;
    rb.gameObject().getComponents(joints);
    for (Joint2D* j : joints) j->changed();
}

void PhysicsWorld::addJoint(Joint2D& joint) {
    joints_.push_back(&joint);
}

void PhysicsWorld::removeJoint(Joint2D& joint) {
    std::erase(joints_, &joint);
    // Taken off the queue too, or the next flush would rebuild a joint that has left.
    std::erase(jointQueue_, &joint);
    joint.queued_ = false;
}

void PhysicsWorld::queueJoint(Joint2D& joint) {
    if (joint.queued_) return;
    joint.queued_ = true;
    jointQueue_.push_back(&joint);
}

void PhysicsWorld::addEffector(PointEffector2D& effector) {
    effectors_.push_back(&effector);
}

void PhysicsWorld::removeEffector(PointEffector2D& effector) {
    std::erase(effectors_, &effector);
}

void PhysicsWorld::wakeAround(Collider2D& trigger) {
    if (!trigger.body_) return;
    b2Body& body = trigger.body_->b2();
    body.SetAwake(true);
    // Fixtures of a disabled body have no box to query around.
    if (!body.IsEnabled()) return;
    Waker waker;
    for (b2Fixture* f : trigger.fixtures_) world_->QueryAABB(&waker, f->GetAABB(0));
}

}  // namespace rb

// Box2D times each phase of every step and every island for a profile nobody
// here reads; on Linux each reading is a gettimeofday call, about a tenth of
// a busy step and a third of a step with everything asleep. These empty
// definitions stand in for its timer: the shared library calls them instead.
#if defined(__linux__)
b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const {
    // Box2D uses these times for its profile only, so a constant zero does not change the
    // simulation.
    return 0;
}
#endif
