#pragma once
// A rigid body: the object moves under physics (dynamic), by its velocity
// (kinematic) or not at all (static). Colliders on the object and below it
// belong to it, and it keeps the mass the designer gave it whatever its scale
// or colliders.
//
// An unsimulated body takes no part in the simulation and its object follows
// its parent through the transform. Destroying the component leaves the
// object where it is, without physics; its colliders then belong to the
// nearest rigid body above, or become static.
#include <array>
#include <memory>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/physics_settings.h"

namespace rb {

class PhysicsBody;

enum class BodyType { Dynamic, Kinematic, Static };
constexpr auto enumNames(BodyType) {
    return std::array{"Dynamic", "Kinematic", "Static"};
}

class Rigidbody2D final : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    const char* typeName() const override { return "Rigidbody2D"; }
    void reflect(Fields& f) override;

    BodyType bodyType() const { return bodyType_; }
    void setBodyType(BodyType type);
    float mass() const { return mass_; }
    void setMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    float linearDamping() const { return linearDamping_; }
    void setLinearDamping(float damping);
    float angularDamping() const { return angularDamping_; }
    void setAngularDamping(float damping);
    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool on);
    bool simulated() const { return simulated_; }
    void setSimulated(bool on);
    // Continuous collision against other moving bodies; shots use it.
    bool bullet() const { return bullet_; }
    void setBullet(bool on);

    // Units per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    // A force for the next physics step only: the velocity changes by F dt / m.
    void addForce(Vec2 force);
    // An impulse changes the velocity at once by I / m.
    void addImpulse(Vec2 impulse);

    // World position and angle (degrees) as simulated.
    Vec2 position() const;
    float rotation() const;
    bool isAwake() const;
    void wakeUp();

    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;

private:
    friend class PhysicsWorld;
    friend class PhysicsBody;
    friend class Collider2D;
    friend class Joint2D;

    // Pushes the fields to the Box2D body.
    void applySettings();
    void applyForce(float dt);
    bool hasBody() const { return body_ != nullptr; }

    BodyType bodyType_ = BodyType::Dynamic;
    float mass_ = physics::kDefaultMass;
    float gravityScale_ = 1;
    float linearDamping_ = 0;
    float angularDamping_ = 0.05f;
    bool fixedRotation_ = false;
    bool simulated_ = true;
    bool bullet_ = false;

    // Held here while there is no Box2D body (templates, before creation).
    Vec2 velocity_;
    float angularVelocity_ = 0;

    Vec2 force_;
    bool forceQueued_ = false;
    std::unique_ptr<PhysicsBody> body_;
};

}  // namespace rb
