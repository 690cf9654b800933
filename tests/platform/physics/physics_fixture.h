/*
 * Sets up a physics world on top of the headless runtime and gives tests short ways to build a
 * scene, step it and see what touched what. A test places objects with at(), ball() or wall(),
 * attaches a ContactProbe where it wants callbacks recorded, runs steps(), then checks positions,
 * velocities and the probe's lists. The world works on the runtime inherited from RuntimeTest, so
 * it is created after the runtime and ended before it.
 */
#pragma once
// A headless runtime with a physics world; frame(kFixedStep) runs one step.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../core/runtime_fixture.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/distance_joint2d.h"
#include "platform/physics/friction_joint2d.h"
#include "platform/physics/hinge_joint2d.h"
#include "platform/physics/physics_components.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/point_effector2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/rigidbody2d.h"

namespace rb::testing {

// Records the contact callbacks it gets; hooks let a test act inside them.
class ContactProbe : public Behaviour {
public:
    const char* typeName() const override { return "ContactProbe"; }
    void onCollision(const Collision2D& c) override {
        // Recorded before the hook runs, so a hook that looks at the list finds the current
        // contact in it.
        collisions.push_back(c);
        if (onHit) onHit(c);
    }
    void onTriggerEnter(Collider2D& other) override {
        entered.push_back(&other);
        if (onEnter) onEnter(other);
    }
    std::vector<Collision2D> collisions;
    // Plain pointers, not owned: compare them with live colliders, but do not follow one after its
    // object is destroyed.
    std::vector<Collider2D*> entered;
    std::function<void(const Collision2D&)> onHit;
    std::function<void(Collider2D&)> onEnter;
};

class PhysicsTest : public RuntimeTest {
protected:
    PhysicsTest() {
        // The types are registered before the world is made and before a test adds any component.
        registerPhysicsComponents(ComponentTypes::shared());
        ComponentTypes::shared().add<ContactProbe>("ContactProbe");
        physics = std::make_unique<PhysicsWorld>(*runtime);
    }
    // Ends the world while the runtime it refers to, held by the base class, still exists.
    ~PhysicsTest() override { physics.reset(); }

    void steps(int n) {
        for (int i = 0; i < n; ++i) frame(kFixedStep);
    }
    GameObject& at(const std::string& name, Vec2 p, Transform* parent = nullptr) {
        GameObject& o = object(name, parent);
        o.transform().setPosition({p.x, p.y, 0});
        return o;
    }
    // A dynamic ball.
    GameObject& ball(const std::string& name, Vec2 p, float radius = 0.5f, float mass = 1) {
        GameObject& o = at(name, p);
        o.addComponent<Rigidbody2D>().setMass(mass);
        o.addComponent<CircleCollider2D>().setRadius(radius);
        return o;
    }
    // A static box (no rigid body).
    GameObject& wall(const std::string& name, Vec2 p, Vec2 size, bool trigger = false) {
        GameObject& o = at(name, p);
        auto& box = o.addComponent<BoxCollider2D>();
        box.setSize(size);
        box.setIsTrigger(trigger);
        return o;
    }
    // The object must already have a Rigidbody2D; there is no check for a missing one.
    static Rigidbody2D& body(GameObject& o) { return *o.getComponent<Rigidbody2D>(); }
    static ContactProbe& probeOn(GameObject& o) {
        // Hands back an existing probe, so asking twice for one object reads the same record.
        if (auto* p = o.getComponent<ContactProbe>()) return *p;
        return o.addComponent<ContactProbe>();
    }

    std::unique_ptr<PhysicsWorld> physics;
};

}  // namespace rb::testing
