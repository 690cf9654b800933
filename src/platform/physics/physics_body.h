#pragma once
// One Box2D body and the colliders whose fixtures it holds. A Rigidbody2D owns
// one; an object whose colliders have no rigid body on or above it gets a
// static one from the world (a "static host").
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/transform.h"

class b2Body;

namespace rb {

class GameObject;
class Transform;
class Rigidbody2D;
class Collider2D;
class PhysicsWorld;

class PhysicsBody {
public:
    // Creates the Box2D body at the object's pose: static and simulated for a
    // host, disabled for a rigid body until its enabled hook runs.
    PhysicsBody(PhysicsWorld& world, GameObject& object, Rigidbody2D* rigidbody);
    // Frees the joints on the body and sends its colliders back to the world,
    // which finds them a new body at the next step.
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    b2Body& b2() const { return *body_; }
    GameObject& object() const { return object_; }
    Transform& transform() const;
    Rigidbody2D* rigidbody() const { return rigidbody_; }
    bool isStaticHost() const { return rigidbody_ == nullptr; }
    const std::vector<Collider2D*>& colliders() const { return colliders_; }

    void attach(Collider2D& collider);
    void detach(Collider2D& collider);
    // Every collider goes back to the world's waiting list.
    void releaseColliders();
    // The world is going away: forget Box2D without calling it.
    void abandon();

    // The designer's mass survives fixture changes: Box2D's own mass is
    // replaced by it, keeping the fixtures' centre and scaling their inertia.
    void massChanged();
    void applyMass();

    // ---- per step
    // Whether code set this body's transform, one above it, or one of its
    // colliders' since the bridge last looked: only then can its pose or
    // shapes have changed behind the simulation's back.
    bool touchedByCode() const;
    // Moving to where code put it last step; until code stops, it must be
    // looked at every step.
    bool driven() const { return driven_; }
    // The bridge has looked: poses and shapes as they are now.
    void seenNow() { seen_ = Transform::touchClock(); }
    int depth() const { return depth_; }
    // Notes the depth in the hierarchy and sends colliders whose place in it
    // no longer fits this body off to find another.
    void checkHierarchy();
    // Takes in a move of its object by code; false when it had not moved. A
    // kinematic body is driven there over the coming step of `dt` seconds
    // (its velocity carries what rests on it); other bodies, jumps, and
    // moves outside a step (dt 0) teleport.
    bool syncPose(float dt);
    // Rebuilds the shapes of colliders whose scale or offset from the body
    // changed, and filters anew those whose object changed its layer.
    void checkShapes();
    // Only the layers.
    void checkLayers();
    // The pose the bridge last wrote or teleported to: the pose before a step.
    Vec2 lastPosition() const { return lastPosition_; }
    float lastAngle() const { return lastAngle_; }  // radians
    // Writes a moved body's pose to its transform; false when it did not move.
    bool writeBack();
    // A moved static body wakes what lies on or against it.
    void wakeNeighbours();

    unsigned stamp = 0;  // for passes that visit each body once

private:
    void teleport(Vec2 position, float angle);
    bool canDrive(Vec2 position, float angle, float dt) const;
    void drive(Vec2 position, float angle, float dt);
    std::uint64_t chainSignature(int& depth) const;

    PhysicsWorld& world_;
    GameObject& object_;
    Rigidbody2D* rigidbody_;
    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;
    int foreign_ = 0;  // colliders on descendant objects
    int depth_ = 0;
    std::uint64_t chain_ = 0;
    std::uint64_t seen_ = 0;  // Transform::touchClock() when last looked at
    // The transforms whose setting can move this body or its colliders,
    // each counting this body among its watchers.
    struct Watched {
        Transform* transform;
        std::weak_ptr<Object> alive;
    };
    void rewatch() const;
    void unwatchAll() const;
    mutable std::vector<Watched> watched_;
    mutable bool watchStale_ = true;
    Vec2 lastPosition_;
    float lastAngle_ = 0;
    bool massQueued_ = false;
    bool driven_ = false;  // its velocity is the drive of the last step
};

}  // namespace rb
