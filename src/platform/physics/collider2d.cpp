/*
 * Keeps a collider's Box2D fixtures in step with its fields and its place in the scene. Enabling
 * asks the physics world for a body; buildFixtures turns the subclass's parts into fixtures on it,
 * and disabling or destroying goes through leaveBody. Later shape changes go to reshape, which
 * edits fixtures in place and keeps their contacts, or to rebuild when the trigger flag or the
 * kinds of parts change. shapeKey records what the shape was built from, so shapeKeyChanged can
 * tell when the transform has outdated it.
 */
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_settings.h"

#include <cmath>

#include "platform/core/fields.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/physics/box2d_convert.h"
#include "platform/physics/convex_parts.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/transform_pose.h"

namespace rb {

// Parts are copied into arrays of kMaxPoints and passed to b2PolygonShape::Set, which accepts no
// more than Box2D's own limit.
static_assert(Collider2D::Part::kMaxPoints == b2_maxPolygonVertices);

// ---------------------------------------------------------------- fields

void Collider2D::setIsTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    // New fixtures, so that a fresh trigger area reports what is inside it.
    if (body_) rebuild();
}

void Collider2D::setFriction(float friction) {
    friction_ = friction < 0 ? 0 : friction;
    if (!body_) return;
    for (b2Fixture* f : fixtures_) f->SetFriction(friction_);
    // A contact stores the mixed friction of its two fixtures when it is made, so existing ones
    // must be reset or they keep the old value.
    for (b2ContactEdge* e = body_->b2().GetContactList(); e; e = e->next)
        e->contact->ResetFriction();
}

void Collider2D::setBounciness(float bounciness) {
    bounciness_ = bounciness < 0 ? 0 : bounciness;
    if (!body_) return;
    for (b2Fixture* f : fixtures_) f->SetRestitution(bounciness_);
    for (b2ContactEdge* e = body_->b2().GetContactList(); e; e = e->next)
        e->contact->ResetRestitution();
}

void Collider2D::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

void Collider2D::reflect(Fields& f) {
    // Kept to tell a real change of the flag, which needs new fixtures, from a reload of the same
    // value.
    const bool wasTrigger = isTrigger_;
    f("isTrigger", isTrigger_);
    f("friction", friction_, physics::kSurfaceRange);
    f("bounciness", bounciness_, physics::kSurfaceRange);
    f("offset", offset_, physics::kOffsetRange);
    reflectShape(f);
    if (f.mode() != Fields::Mode::Load) return;
    if (!(friction_ >= 0)) {
        f.error("field 'friction': must be 0 or more");
        friction_ = physics::kDefaultFriction;
    }
    if (!(bounciness_ >= 0)) {
        f.error("field 'bounciness': must be 0 or more");
        bounciness_ = physics::kDefaultBounciness;
    }
    if (!body_) return;
    if (isTrigger_ != wasTrigger) {
        rebuild();
        return;
    }
    // Keeps the contacts, so that a trigger area does not report its bodies again.
    reshape();
    // reshape changes geometry only, so the loaded surface values are pushed to the fixtures and
    // their contacts here.
    setFriction(friction_);
    setBounciness(bounciness_);
}

// ---------------------------------------------------------------- queries

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Before attachment the answer comes from a search by the world, so callers need not wait for
    // the body.
    if (body_) return body_->rigidbody();
    if (!PhysicsWorld::exists()) return nullptr;
    return PhysicsWorld::current().bodyAbove(gameObject());
}

bool Collider2D::overlapPoint(Vec2 point) const {
    // TestPoint looks at geometry alone, so fixtures of a disabled body have to be skipped here.
    for (b2Fixture* f : fixtures_)
        if (f->GetBody()->IsEnabled() && f->TestPoint(toB2(point))) return true;
    return false;
}

// ---------------------------------------------------------------- lifecycle

void Collider2D::onEnabled() {
    if (PhysicsWorld::exists()) PhysicsWorld::current().requestAttach(*this);
}

void Collider2D::onDisabled() {
    leaveBody();
}

void Collider2D::onDestroyed() {
    leaveBody();
    // Whatever listed it (an effector's areas) must look again.
    if (PhysicsWorld::exists()) PhysicsWorld::current().collidersChanged();
}

Collider2D::~Collider2D() {
    leaveBody();
    if (PhysicsWorld::exists()) PhysicsWorld::current().collidersChanged();
}

// Does nothing without a body or a pending request, which lets onDisabled, onDestroyed and the
// destructor each call it in turn.
void Collider2D::leaveBody() {
    if (body_) body_->detach(*this);
    if (pending_ && PhysicsWorld::exists()) PhysicsWorld::current().cancelAttach(*this);
}

// Only drops the pointers. The fixtures must be destroyed separately, by destroyFixtures or along
// with their b2Body.
void Collider2D::forgetBody() {
    body_ = nullptr;
    fixtures_.clear();
    pending_ = false;
}

// ---------------------------------------------------------------- fixtures

Affine2 Collider2D::toBody() const {
    // Needs body_. With the body at (2, 0) and the collider at (3, 0), neither turned, the
    // translation is (1, 0).
    const Pose2 frame = worldPose(body_->transform());
    return Affine2::relative(transform().localToWorld(), frame.position, frame.degrees * kDegToRad);
}

void Collider2D::collectParts(std::vector<Part>& out) const {
    buildParts(toBody(), out);
    // Box2D must not be given degenerate shapes. The radius test is negated so that zero, negative
    // and NaN all go, and isfinite removes infinity.
    std::erase_if(out, [](const Part& p) {
        if (p.circle) return !(p.radius > 0 && std::isfinite(p.radius));
        return !usableConvex(p.points.data(), p.count);
    });
}

void Collider2D::shapeChanged() {
    if (body_) reshape();
}

// Expects body_ set and fixtures_ empty. Fixtures are stored in the order of the parts, which
// reshape relies on to pair them by index.
void Collider2D::buildFixtures() {
    std::vector<Part> parts;
    collectParts(parts);
    b2Body& body = body_->b2();
    for (const Part& p : parts) {
        // These can live on the stack because CreateFixture clones the shape.
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2FixtureDef def;
        if (p.circle) {
            circle.m_p = toB2(p.center);
            circle.m_radius = p.radius;
            def.shape = &circle;
        } else {
            b2Vec2 points[Part::kMaxPoints];
            for (int i = 0; i < p.count; ++i) points[i] = toB2(p.points[i]);
            polygon.Set(points, p.count);
            def.shape = &polygon;
        }
        def.friction = friction_;
        def.restitution = bounciness_;
        def.density = 0;  // the body's mass is the designer's, set apart from the shapes
        def.isSensor = isTrigger_;
        def.userData.pointer = userData(this);
        fixtures_.push_back(body.CreateFixture(&def));
    }
    key_ = shapeKey();
    layer_ = gameObject().layer();
    PhysicsWorld& world = PhysicsWorld::current();
    world.collidersChanged();
    // Warns once per collider, as a shape may be rebuilt many times while it is unusable.
    if (parts.empty() && !warnedEmpty_) {
        warnedEmpty_ = true;
        world.runtime().log().warn(std::string("physics: ") + typeName() + " on '" +
                                   gameObject().name() +
                                   "' has no usable shape and takes no part in the simulation");
    }
    // Bodies asleep inside a new trigger area would otherwise not be noticed.
    if (isTrigger_ && !fixtures_.empty()) world.wakeAround(*this);
}

void Collider2D::destroyFixtures() {
    if (fixtures_.empty()) return;
    b2Body& body = body_->b2();
    for (b2Fixture* f : fixtures_) body.DestroyFixture(f);
    fixtures_.clear();
    PhysicsWorld::current().collidersChanged();
}

// The mass is refreshed after the fixtures exist, and waking comes last so that the next step sees
// the finished shape.
void Collider2D::rebuild() {
    destroyFixtures();
    buildFixtures();
    body_->massChanged();
    wakeForNewShape();
}

// Box2D looks at the contacts of sleeping bodies only when something awake
// comes by: a shape that changed on one would go unnoticed.
void Collider2D::wakeForNewShape() {
    if (!body_) return;
    // A static body is never awake itself, so the bodies around it are woken instead.
    if (body_->b2().GetType() == b2_staticBody)
        body_->wakeNeighbours();
    else
        body_->b2().SetAwake(true);
}

void Collider2D::reshape() {
    std::vector<Part> parts;
    collectParts(parts);
    // Editing in place needs the same number of parts, each of the same kind as its fixture. A
    // circle scaled to zero loses its part, 0 against 1 fixture, and is rebuilt with none.
    bool same = parts.size() == fixtures_.size();
    for (size_t i = 0; same && i < parts.size(); ++i)
        same = (fixtures_[i]->GetType() == b2Shape::e_circle) == parts[i].circle;
    if (!same) {
        rebuild();
        return;
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        const Part& p = parts[i];
        if (p.circle) {
            // The cast holds because the kinds were compared above.
            auto* circle = static_cast<b2CircleShape*>(fixtures_[i]->GetShape());
            circle->m_p = toB2(p.center);
            circle->m_radius = p.radius;
        } else {
            b2Vec2 points[Part::kMaxPoints];
            for (int k = 0; k < p.count; ++k) points[k] = toB2(p.points[k]);
            static_cast<b2PolygonShape*>(fixtures_[i]->GetShape())->Set(points, p.count);
        }
    }
    // Same pose: Box2D only refreshes the broad-phase boxes of the new shapes.
    b2Body& body = body_->b2();
    body.SetTransform(body.GetPosition(), body.GetAngle());
    // Without a fresh key, shapeKeyChanged would go on reporting this same change.
    key_ = shapeKey();
    body_->massChanged();
    wakeForNewShape();
}

std::array<float, 6> Collider2D::shapeKey() const {
    // On the body's own object only the scale (and the turns out of the
    // plane, which mirror) can change the shape; that is cheap to read.
    if (&gameObject() == &body_->object()) {
        const Vec3 s = transform().lossyScale();
        const Vec3 e = transform().localEulerAngles();
        return {s.x, s.y, e.x, e.y, 0, 0};
    }
    // Elsewhere in the hierarchy the collider can move relative to the body, so the whole map is
    // the key.
    const Affine2 m = toBody();
    return {m.a, m.b, m.c, m.d, m.t.x, m.t.y};
}

bool Collider2D::shapeKeyChanged() const {
    // The common case, once per collider and step, without building a key:
    // the values are read back as they were stored, so they compare exactly.
    if (&gameObject() == &body_->object()) {
        const Vec3 s = transform().lossyScale();
        const Vec3 e = transform().localEulerAngles();
        return s.x != key_[0] || s.y != key_[1] || e.x != key_[2] || e.y != key_[3];
    }
    // These values are recomputed from world poses and carry rounding noise, so the limit grows
    // with size: a stored 9 allows ten times kShapeTolerance, a stored 0 exactly that.
    const std::array<float, 6> now = shapeKey();
    for (size_t i = 0; i < now.size(); ++i)
        if (std::fabs(now[i] - key_[i]) > physics::kShapeTolerance * (1 + std::fabs(key_[i])))
            return true;
    return false;
}

void Collider2D::checkLayer() {
    if (gameObject().layer() == layer_) return;
    layer_ = gameObject().layer();
    // Box2D filters a pair when its contact is made, so a new layer has no effect on existing
    // contacts until the fixtures are refiltered.
    for (b2Fixture* f : fixtures_) f->Refilter();
    if (body_) body_->b2().SetAwake(true);  // a sleeping body would not notice
}

}  // namespace rb
