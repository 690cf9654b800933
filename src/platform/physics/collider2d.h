#pragma once
// The common part of circle, box and polygon colliders.
//
// A collider belongs to the body of the nearest rigid body on its object or
// above it; with none it is part of a static body of its own object. Its shape
// is scaled with the object relative to that body. A trigger collider (a
// trigger area) is a sensor: it reports entries and does not push. Disabling a
// collider removes it from the simulation; enabling a trigger area reports the
// bodies already inside it at the next step. Bodies are simulated with a
// fixed mass, so colliders have no density.
#include <array>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/affine2.h"
#include "platform/physics/physics_settings.h"

class b2Fixture;

namespace rb {

class PhysicsBody;
class Rigidbody2D;

class Collider2D : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool on);
    float friction() const { return friction_; }
    void setFriction(float friction);
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);
    // Shifts the shape in the object's local space.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    // The rigid body this collider moves with; null when it is static.
    Rigidbody2D* attachedRigidbody() const;
    // Whether the world point lies inside the collider as last simulated.
    bool overlapPoint(Vec2 point) const;
    // Whether it takes part in the simulation now (has its fixtures).
    bool inSimulation() const { return !fixtures_.empty(); }

    ~Collider2D() override;

    void reflect(Fields& f) final;
    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;

    // One convex piece of a shape in its body's frame.
    struct Part {
        static constexpr int kMaxPoints = 8;  // Box2D's polygon limit
        bool circle = false;
        Vec2 center;
        float radius = 0;
        std::array<Vec2, kMaxPoints> points{};
        int count = 0;
    };

protected:
    // The shape's pieces; `toBody` maps the object's local points into the
    // body's frame. Degenerate pieces may be left in; they are dropped.
    virtual void buildParts(const Affine2& toBody, std::vector<Part>& out) const = 0;
    // The shape's own fields; errors go to f.error() when loading.
    virtual void reflectShape(Fields& f) = 0;
    // Setters of shape fields call this.
    void shapeChanged();

private:
    friend class PhysicsBody;
    friend class PhysicsWorld;
    friend class PointEffector2D;
    friend class TriggerSweep;

    void leaveBody();
    // Fixtures from the parts; logs once when nothing usable is left.
    void buildFixtures();
    void destroyFixtures();
    void rebuild();
    // Reshapes the fixtures in place when the pieces still match them, which
    // keeps their contacts (no repeated entry reports while a shape grows).
    void reshape();
    void wakeForNewShape();
    Affine2 toBody() const;
    std::array<float, 6> shapeKey() const;
    bool shapeKeyChanged() const;
    // The object's layer changed since the fixtures were made: Box2D filters anew.
    void checkLayer();
    void collectParts(std::vector<Part>& out) const;
    void forgetBody();

    bool isTrigger_ = false;
    float friction_ = physics::kDefaultFriction;
    float bounciness_ = physics::kDefaultBounciness;
    Vec2 offset_;

    PhysicsBody* body_ = nullptr;  // set while attached
    std::vector<b2Fixture*> fixtures_;
    std::array<float, 6> key_{};
    int layer_ = 0;         // the object's layer when the fixtures were made
    bool pending_ = false;  // waiting in the world for a body
    bool warnedEmpty_ = false;
};

}  // namespace rb
