/*
 * Finds sensors that a body's solid fixtures passed between its pose before a physics step and its
 * present pose, and records them as trigger events. It has to run after the step, since the end
 * pose is read from the live body while the start pose comes from the candidate. For each solid
 * fixture, a box around both poses gathers nearby sensors, filters drop pairs that must not
 * report, and Box2D's time of impact solver decides the rest.
 */
#include "platform/physics/trigger_sweep.h"

#include <box2d/b2_time_of_impact.h>

#include "platform/core/game_object.h"
#include "platform/physics/box2d_convert.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/contact_recorder.h"
#include "platform/physics/layer_table.h"
#include "platform/physics/physics_body.h"

namespace rb {

namespace {

class Gather final : public b2QueryCallback {
public:
    explicit Gather(std::vector<b2Fixture*>& out) : out_(out) {}
    bool ReportFixture(b2Fixture* f) override {
        if (f->IsSensor()) out_.push_back(f);
        return true;
    }

private:
    std::vector<b2Fixture*>& out_;
};

// Box2D keeps these pairs apart too: a joint that forbids it.
bool jointed(b2Body& a, const b2Body& b) {
    // A joint sits in the edge lists of both its bodies, so walking one list is enough.
    for (b2JointEdge* e = a.GetJointList(); e; e = e->next)
        if (e->other == &b && !e->joint->GetCollideConnected()) return true;
    return false;
}

// The sensor contact's touching flag tells whether they overlapped as the step began.
bool touchedAtStart(b2Body& body, const b2Fixture* f, const b2Fixture* sensor) {
    for (b2ContactEdge* e = body.GetContactList(); e; e = e->next) {
        const b2Contact* c = e->contact;
        if ((c->GetFixtureA() == f && c->GetFixtureB() == sensor) ||
            (c->GetFixtureA() == sensor && c->GetFixtureB() == f))
            return c->IsTouching();
    }
    return false;
}

// From the pose before the step (angles unwrapped, as Box2D keeps them) to now.
b2Sweep sweepOf(const b2Body& body, const b2Transform& start, float startAngle) {
    b2Sweep s;
    s.localCenter = body.GetLocalCenter();
    s.c0 = b2Mul(start, s.localCenter);
    s.c = body.GetWorldCenter();
    // Both angles must come from the same unwrapped count, because the solver interpolates
    // linearly: a turn from 3.1 to 3.2 is 0.1 rad, but with the end wrapped to about -3.08 it
    // would sweep almost a full turn backwards.
    s.a0 = startAngle;
    s.a = body.GetAngle();
    s.alpha0 = 0;
    return s;
}

bool crossed(const b2Fixture* mover, const b2Sweep& moverSweep, const b2Fixture* sensor,
             const b2Body& sensorBody) {
    b2TOIInput in;
    in.proxyA.Set(mover->GetShape(), 0);
    in.proxyB.Set(sensor->GetShape(), 0);
    in.sweepA = moverSweep;
    // Start and end are the same pose here, so the sensor stands still where the step left it and
    // its own motion is not swept.
    in.sweepB = sweepOf(sensorBody, sensorBody.GetTransform(), sensorBody.GetAngle());
    in.tMax = 1.0f;
    b2TOIOutput out;
    b2TimeOfImpact(&out, &in);
    // A failed solve counts as no crossing, just like a separated result.
    return out.state == b2TOIOutput::e_touching || out.state == b2TOIOutput::e_overlapped;
}

}  // namespace

void TriggerSweep::run(b2World& world, const LayerTable& layers,
                       const std::vector<SweepCandidate>& moved, ContactRecorder& out) {
    // Only events added by this run are searched, so a collider with several fixtures reports an
    // area once, while earlier entries do not suppress it.
    const size_t firstNew = out.events().size();
    auto reported = [&](const Collider2D* a, const Collider2D* b) {
        for (size_t i = firstNew; i < out.events().size(); ++i)
            if (out.events()[i].a == a && out.events()[i].b == b) return true;
        return false;
    };
    for (const SweepCandidate& m : moved) {
        b2Body& body = m.body->b2();
        const b2Transform start(toB2(m.position), b2Rot(m.angle));
        const b2Transform end = body.GetTransform();
        const b2Sweep sweep = sweepOf(body, start, m.angle);
        for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
            Collider2D* mover = colliderOf(f);
            if (f->IsSensor() || !mover) continue;
            b2AABB from, to, box;
            f->GetShape()->ComputeAABB(&from, start, 0);
            f->GetShape()->ComputeAABB(&to, end, 0);
            // With a fixture at x 0 before and 10 after, a sensor from 4 to 5 overlaps neither end
            // but lies within the combined box.
            box.Combine(from, to);
            found_.clear();
            Gather gather(found_);
            world.QueryAABB(&gather, box);
            for (b2Fixture* s : found_) {
                b2Body& sensorBody = *s->GetBody();
                Collider2D* area = colliderOf(s);
                if (&sensorBody == &body || !area || reported(mover, area)) continue;
                if (!layers.touch(mover->gameObject().layer(), area->gameObject().layer()))
                    continue;
                if (jointed(body, sensorBody) || touchedAtStart(body, f, s)) continue;
                if (b2TestOverlap(f->GetShape(), 0, s->GetShape(), 0, end,
                                  sensorBody.GetTransform()))
                    continue;
                if (!crossed(f, sweep, s, sensorBody)) continue;
                ContactEvent e;
                e.a = mover;
                e.b = area;
                e.bodyA = m.body->rigidbody();
                PhysicsBody* other = bodyOf(&sensorBody);
                e.bodyB = other ? other->rigidbody() : nullptr;
                e.velocityA = fromB2(body.GetLinearVelocity());
                e.velocityB = fromB2(sensorBody.GetLinearVelocity());
                e.trigger = true;
                // A swept event adds no contact points, so this index is just past the last one
                // recorded.
                e.firstPoint = static_cast<std::uint32_t>(out.points().size());
                out.add(e);
            }
        }
    }
}

}  // namespace rb
