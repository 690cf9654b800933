#pragma once
// The physics bridge: one Box2D world per runtime, stepped in the fixed-step
// phase after the behaviours' physics-step callbacks. One step:
//
//   a. bodies whose objects were moved or re-parented by code since the last
//      step are teleported to their transforms (kinematic bodies are driven
//      there over the step instead); colliders find their bodies
//   b. one-step forces and effectors change velocities (dv = F dt / m)
//   c. Box2D steps
//   d. simulated dynamic and kinematic bodies write their poses back
//   e. the contacts and trigger entries gathered during the step reach the
//      behaviours, after the step, so that callbacks may spawn and destroy
//
// Create it right after the Runtime and before any content loads; it removes
// itself from the runtime when destroyed. Only this module includes Box2D.
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/subsystem.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/layer_table.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/raycast_hit2d.h"

class b2World;
class b2Body;

namespace rb {

class Runtime;
class GameObject;
class Collider2D;
class Rigidbody2D;
class Joint2D;
class PointEffector2D;
class PhysicsBody;
class ContactRecorder;
class TriggerSweep;
struct ContactEvent;
struct SweepCandidate;

class PhysicsWorld final : public Subsystem {
public:
    static constexpr std::uint32_t kAllLayers = ~std::uint32_t{0};

    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the running game; exists() says whether there is one.
    static PhysicsWorld& current();
    static bool exists();

    // World gravity in units/s^2; (0, -9.81) at start.
    Vec2 gravity() const;
    void setGravity(Vec2 g);

    // The layer table: which of the 32 layers touch (all of them at start).
    // Pairs already touching keep touching until they part.
    bool layersTouch(int a, int b) const { return layers_.touch(a, b); }
    void setLayersTouch(int a, int b, bool touch);
    // By the names of rb::Layers; false when a name is not defined.
    bool setLayersTouch(std::string_view a, std::string_view b, bool touch);

    // Queries, on the scene as it is now (moves by code are taken in first).
    // Trigger areas count. Of several colliders under the point, the one
    // nearest the camera (lowest z) wins.
    Collider2D* overlapPoint(Vec2 point, std::uint32_t layerMask = kAllLayers);
    void overlapPointAll(Vec2 point, std::vector<Collider2D*>& out,
                         std::uint32_t layerMask = kAllLayers);
    // The nearest collider along the ray; `direction` need not be unit length.
    RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = physics::kLongestRay,
                         std::uint32_t layerMask = kAllLayers);

    // Takes in moves by code and new or changed colliders and joints now
    // rather than at the next step.
    void syncTransforms();

    // Where the time of the steps goes, for benchmarks: the whole step and
    // the Box2D step inside it. Off unless asked for.
    struct StepTimes {
        double stepSeconds = 0;
        double box2dSeconds = 0;
        long long steps = 0;
    };
    void setTimingSteps(bool on) { timingSteps_ = on; }
    const StepTimes& stepTimes() const { return stepTimes_; }
    void resetStepTimes() { stepTimes_ = {}; }

    // Subsystem
    void physicsStep(float dt) override;
    void sceneUnloading(Scene& scene) override;

private:
    friend class PhysicsBody;
    friend class Collider2D;
    friend class Rigidbody2D;
    friend class Joint2D;
    friend class PointEffector2D;

    // ---- for the components
    b2World& b2() { return *world_; }
    b2Body& ground() { return *ground_; }
    const LayerTable& layers() const { return layers_; }
    Runtime& runtime() { return runtime_; }
    bool tearingDown() const { return tearingDown_; }
    void addBody(PhysicsBody& body);
    void removeBody(PhysicsBody& body);
    // Colliders wait here for their body until the next step or query.
    void requestAttach(Collider2D& collider);
    void cancelAttach(Collider2D& collider);
    PhysicsBody& staticHostFor(GameObject& object);
    // A static host lost its last collider; the next flush lets it go.
    void hostEmptied() { hostsEmptied_ = true; }
    void queueMass(PhysicsBody& body);
    void queueForce(Rigidbody2D& body);
    void dropForce(Rigidbody2D& body);
    // A new rigid body takes over the colliders below it and the joints on its object.
    void rigidbodyCreated(Rigidbody2D& body);
    // The nearest live rigid body on the object or above it, skipping `except`.
    Rigidbody2D* bodyAbove(const GameObject& object, const Rigidbody2D* except = nullptr) const;
    void addJoint(Joint2D& joint);
    void removeJoint(Joint2D& joint);
    void queueJoint(Joint2D& joint);
    void addEffector(PointEffector2D& effector);
    void removeEffector(PointEffector2D& effector);
    // Changes whenever a collider gains or loses its fixtures.
    unsigned collidersVersion() const { return collidersVersion_; }
    void collidersChanged() { ++collidersVersion_; }
    // A fresh mark for "already visited in this pass".
    unsigned nextStamp() { return ++stamp_; }
    // Wakes the bodies in a new trigger area so that Box2D reports them.
    void wakeAround(Collider2D& trigger);

    // ---- the step, in order
    // dt: the step the moves are taken in, 0 outside a step (they teleport).
    void syncBodies(float dt);
    void sortByDepth();
    void flush();
    void applyForces(float dt);
    bool checkAwakeBodies();
    void writeBack();
    void deliver();
    void deliverSide(const ContactEvent& e, bool sideA);
    void sendCollision(GameObject& to, const Collision2D& c);
    void sendTrigger(GameObject& to, Collider2D& other);

    Runtime& runtime_;
    LayerTable layers_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactRecorder> recorder_;
    std::unique_ptr<TriggerSweep> sweep_;
    b2Body* ground_ = nullptr;  // the other end of joints connected to the world

    std::vector<PhysicsBody*> bodies_;  // parents before children, for the write-back
    // The Box2D bodies of those with a rigid body, packed: the awake scan of
    // every step reads only these.
    std::vector<b2Body*> rigidBodies_;
    std::unordered_map<const GameObject*, std::unique_ptr<PhysicsBody>> hosts_;
    std::vector<Collider2D*> pending_;
    std::vector<PhysicsBody*> massQueue_;
    std::vector<Rigidbody2D*> forced_;
    std::vector<Joint2D*> joints_;
    std::vector<Joint2D*> jointQueue_;
    std::vector<PointEffector2D*> effectors_;
    std::vector<SweepCandidate> sweepCandidates_;
    Collision2D collision_;  // reused for every delivery
    unsigned collidersVersion_ = 0;
    unsigned stamp_ = 0;
    bool hostsEmptied_ = false;
    bool speedWarned_ = false;
    bool deliveryCut_ = false;
    bool tearingDown_ = false;
    // What syncBodies last saw, so that it looks again only at what changed.
    unsigned long long syncedHierarchy_ = 0;
    std::uint64_t syncedLayers_ = 0;
    std::uint64_t syncedTouches_ = 0;
    size_t syncedBodies_ = 0;
    int driven_ = 0;  // bodies driven to where code put them: looked at every step
    bool timingSteps_ = false;
    StepTimes stepTimes_;
};

}  // namespace rb
