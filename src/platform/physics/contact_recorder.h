#pragma once
// Box2D's listener during a step: it keeps out pairs whose layers do not
// touch, and records every new contact and trigger entry so that the world can
// deliver them once the step is over (Box2D forbids changes inside it).
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/layer_table.h"

namespace rb {

class Collider2D;
class Rigidbody2D;

struct ContactEvent {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    Rigidbody2D* bodyA = nullptr;  // null for static colliders
    Rigidbody2D* bodyB = nullptr;
    Vec2 velocityA, velocityB;  // as they met
    std::uint32_t firstPoint = 0;
    std::uint32_t pointCount = 0;
    bool trigger = false;
};

class ContactRecorder final : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactRecorder(const LayerTable& layers);

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;

    void clear() {
        events_.clear();
        points_.clear();
    }
    void add(const ContactEvent& e) { events_.push_back(e); }
    const std::vector<ContactEvent>& events() const { return events_; }
    const std::vector<Vec2>& points() const { return points_; }

private:
    const LayerTable& layers_;
    std::vector<ContactEvent> events_;
    std::vector<Vec2> points_;  // contact points of all events, in order
};

}  // namespace rb
