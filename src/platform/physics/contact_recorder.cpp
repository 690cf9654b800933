/*
 * Filters fixture pairs by layer while Box2D steps, and turns each new contact between two
 * colliders into a plain event. Contact points of all events share one array, and each event keeps
 * a start index and a count into it.
 */
#include "platform/physics/contact_recorder.h"

#include "platform/core/game_object.h"
#include "platform/physics/box2d_convert.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_body.h"

namespace rb {

ContactRecorder::ContactRecorder(const LayerTable& layers) : layers_(layers) {
    events_.reserve(256);
    points_.reserve(512);
}

// Fixtures without a collider pass the filter, but BeginContact records nothing for them.
bool ContactRecorder::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider2D* ca = colliderOf(a);
    const Collider2D* cb = colliderOf(b);
    if (!ca || !cb) return true;
    return layers_.touch(ca->gameObject().layer(), cb->gameObject().layer());
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    ContactEvent e;
    e.a = colliderOf(fa);
    e.b = colliderOf(fb);
    if (!e.a || !e.b) return;
    b2Body* ba = fa->GetBody();
    b2Body* bb = fb->GetBody();
    e.bodyA = bodyOf(ba) ? bodyOf(ba)->rigidbody() : nullptr;
    e.bodyB = bodyOf(bb) ? bodyOf(bb)->rigidbody() : nullptr;
    // Velocities are copied now, because solving this contact will change them.
    e.velocityA = fromB2(ba->GetLinearVelocity());
    e.velocityB = fromB2(bb->GetLinearVelocity());
    e.trigger = fa->IsSensor() || fb->IsSensor();
    // With 5 points stored and 2 new ones, firstPoint is 5 and pointCount 2; a trigger keeps
    // pointCount 0.
    e.firstPoint = static_cast<std::uint32_t>(points_.size());
    const int n = contact->GetManifold()->pointCount;
    if (!e.trigger && n > 0) {
        b2WorldManifold world;
        contact->GetWorldManifold(&world);
        for (int i = 0; i < n; ++i) points_.push_back(fromB2(world.points[i]));
    }
    e.pointCount = static_cast<std::uint32_t>(points_.size()) - e.firstPoint;
    events_.push_back(e);
}

}  // namespace rb
