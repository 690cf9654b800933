/*
 * Finds the dynamic bodies that overlap an object's trigger colliders and changes their velocity
 * along the line from that object's position. The component joins the physics world when enabled
 * and leaves it when disabled, destroyed or deleted. Given the step's dt, apply gathers candidate
 * fixtures by bounding box, filters them and hands each remaining body to push. A stamp taken from
 * the world marks the bodies already pushed in that call.
 */
#include "platform/physics/point_effector2d.h"

#include <algorithm>
#include <cmath>

#include "platform/core/fields.h"
#include "platform/core/game_object.h"
#include "platform/physics/box2d_convert.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/transform_pose.h"

namespace rb {

namespace {

class Gather final : public b2QueryCallback {
public:
    explicit Gather(std::vector<b2Fixture*>& out) : out_(out) {}
    bool ReportFixture(b2Fixture* f) override {
        out_.push_back(f);
        // True keeps the query going; false would end it at the first fixture.
        return true;
    }

private:
    std::vector<b2Fixture*>& out_;
};

}  // namespace

PointEffector2D::~PointEffector2D() {
    leaveWorld();
}

void PointEffector2D::reflect(Fields& f) {
    f("forceMagnitude", forceMagnitude_, physics::kForceRange);
    f("forceVariation", forceVariation_, physics::kForceRange);
    f("distanceScale", distanceScale_, physics::kSizeRange);
    f("forceMode", forceMode_);
    if (f.mode() != Fields::Mode::Load) return;
    const int mode = static_cast<int>(forceMode_);
    if (mode < 0 || mode >= static_cast<int>(enumNames(EffectorForceMode{}).size())) {
        f.error("field 'forceMode': must be Constant, InverseLinear or InverseSquared");
        forceMode_ = EffectorForceMode::Constant;
    }
    // Negated so that NaN is rejected too, as it fails every comparison.
    if (!(distanceScale_ > 0)) {
        f.error("field 'distanceScale': must be above 0");
        distanceScale_ = 1;
    }
}

void PointEffector2D::onEnabled() {
    if (registered_ || !PhysicsWorld::exists()) return;
    registered_ = true;
    // leaveWorld emptied the list, so an unchanged version number would leave it empty; this value
    // makes apply collect again.
    areasVersion_ = ~0u;
    PhysicsWorld::current().addEffector(*this);
}

void PointEffector2D::onDisabled() {
    leaveWorld();
}

void PointEffector2D::onDestroyed() {
    leaveWorld();
}

// Reached from several teardown paths; the flag makes a later call skip the removal.
void PointEffector2D::leaveWorld() {
    if (registered_ && PhysicsWorld::exists()) PhysicsWorld::current().removeEffector(*this);
    registered_ = false;
    areas_.clear();
}

void PointEffector2D::apply(PhysicsWorld& world, float dt) {
    if (forceMagnitude_ == 0) return;
    if (areasVersion_ != world.collidersVersion()) {
        areasVersion_ = world.collidersVersion();
        areas_.clear();
        for (const auto& c : gameObject().components())
            if (auto* collider = componentCast<Collider2D>(c.get()); collider && !c->destroyed())
                areas_.push_back(collider);
    }
    const unsigned stamp = world.nextStamp();
    const Vec2 source = worldPose(transform()).position;
    for (Collider2D* area : areas_) {
        if (!area->isTrigger()) continue;
        const int layer = area->gameObject().layer();
        for (b2Fixture* fx : area->fixtures_) {
            b2Body& own = *fx->GetBody();
            if (!own.IsEnabled()) continue;
            found_.clear();
            Gather gather(found_);
            // The box test only narrows the choice; the exact shapes are compared below, after the
            // cheaper filters.
            world.b2().QueryAABB(&gather, fx->GetAABB(0));
            for (b2Fixture* g : found_) {
                b2Body& target = *g->GetBody();
                if (g->IsSensor() || &target == &own || target.GetType() != b2_dynamicBody)
                    continue;
                PhysicsBody* body = bodyOf(&target);
                Collider2D* other = colliderOf(g);
                if (!body || !other || body->stamp == stamp) continue;
                if (!world.layers().touch(layer, other->gameObject().layer())) continue;
                if (!b2TestOverlap(fx->GetShape(), 0, g->GetShape(), 0, own.GetTransform(),
                                   target.GetTransform()))
                    continue;
                // Marked only after a real overlap, so a body whose first fixture misses can still
                // be pushed through another one.
                body->stamp = stamp;
                push(target, source, dt);
            }
        }
    }
}

// Example for InverseSquared: magnitude 32 at a scaled distance of 4, beyond the near limit, gives
// force 2; with dt 0.02 and mass 2 the velocity changes by 0.02.
void PointEffector2D::push(b2Body& target, Vec2 source, float dt) const {
    const Vec2 away = fromB2(target.GetWorldCenter()) - source;
    const float distance = away.length();
    if (!(distance > 1e-6f)) return;  // at the very centre there is no direction to push
    const float scaled = std::max(distance * distanceScale_, physics::kEffectorNearDistance);
    float force = forceMagnitude_;
    if (forceMode_ == EffectorForceMode::InverseLinear) force /= scaled;
    if (forceMode_ == EffectorForceMode::InverseSquared) force /= scaled * scaled;
    // Dividing by distance turns `away` into a unit direction, so the falloff comes from `force`
    // alone.
    const Vec2 dv = away * (force * dt / (distance * target.GetMass()));
    target.SetLinearVelocity(target.GetLinearVelocity() + toB2(dv));
    target.SetAwake(true);
}

}  // namespace rb
