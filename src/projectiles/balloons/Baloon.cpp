/*
 * Starts as a small ball with its hinge off and, on touching an enemy, crate or ally, becomes a
 * balloon hinged to that body. onCollision does the change once, guarded by Collided: it swaps the
 * colliders, pins an anchor copy to the body, turns gravity upwards and joins the hinge. From then
 * on onUpdate draws the line to the anchor and grows the balloon to full size. A spike destroys
 * it, tied or not.
 */
#include "projectiles/balloons/Baloon.h"

#include <algorithm>
#include <string>

#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/rigidbody2d.h"

namespace {

// A world point in an object's own space, where joint anchors live.
rb::Vec2 localPoint(const rb::Transform& t, rb::Vec2 world) {
    return t.inverseTransformPoint({world.x, world.y, 0}).xy();
}

}  // namespace

void Baloon::reflect(rb::Fields& f) {
    f("thisHingeJoint", thisHingeJoint);
    f("thisLinerenderer", thisLinerenderer);
    f("ThisSpriterend", ThisSpriterend);
    f("t", t);
    f("Collided", Collided);
    f("baloonSprite", baloonSprite);
    f("thisCollider", thisCollider);
    f("thisCircleCollider", thisCircleCollider);
    f("ChildObj", ChildObj);
    f("holder", holder);
}

void Baloon::onFirstFrame() {
    // A name an arrow passes by, until it is tied.
    gameObject().setName(std::string(tags::Bomb));
    thisHingeJoint = gameObject().getComponent<rb::HingeJoint2D>();
    if (rb::HingeJoint2D* hinge = thisHingeJoint.get()) hinge->setEnabled(false);
    transform().setLocalScale({0.2f, 0.2f, 0.2f});
}

void Baloon::onCollision(const rb::Collision2D& collision) {
    rb::GameObject* otherObject = collision.gameObject();
    if (!otherObject) return;
    rb::GameObject& other = *otherObject;
    const std::string& n = other.name();
    using tags::named;
    if (named(n, tags::Char) || named(n, tags::Crate) || named(n, tags::Allie)) {
        // A contact without points falls back to the balloon's own position, so the anchor and the
        // hinge still get a usable place.
        const rb::Vec2 p =
            collision.contacts.empty() ? transform().position().xy() : collision.contacts.front();
        gameObject().setName(std::string(tags::Baloon));
        if (rb::SpriteRenderer* sprite = ThisSpriterend.get()) sprite->picture = baloonSprite;
        if (auto* c = thisCircleCollider.get()) c->setEnabled(false);
        if (Collided) return;
        Collided = true;
        rb::HingeJoint2D* hinge = thisHingeJoint.get();
        if (hinge) hinge->setEnabled(true);
        if (auto* c = thisCollider.get()) c->setEnabled(true);
        rb::Runtime& rt = rb::runtime();
        if (rb::GameObject* anchor = ChildObj.get()) {
            rb::GameObject& copy =
                rt.instantiate(*anchor, rb::Vec3{p.x, p.y, 0}, rb::Vec3{0, 0, 0});
            // As a child of the struck body the anchor moves with it, and onUpdate reads its
            // position as the far end of the line.
            copy.transform().setParent(&other.transform(), true);
            holder = &copy.transform();
        }
        if (auto* body = gameObject().getComponent<rb::Rigidbody2D>()) {
            // A negative scale turns gravity round: the balloon is pulled up at 0.8 times the
            // normal strength.
            body->setGravityScale(-0.8f);
            body->addForce({0, 100});
        }
        if (hinge) {
            hinge->setConnectedBody(other.getComponent<rb::Rigidbody2D>());
            // Both ends at the contact point, each in its own body's space.
            hinge->setAutoConfigureConnectedAnchor(false);
            // For an unrotated, unscaled body at (3, 1), a contact at (5, 2) becomes the anchor
            // (2, 1).
            hinge->setConnectedAnchor(localPoint(other.transform(), p));
            hinge->setAnchor(localPoint(transform(), p));
        }
        if (auto* body = gameObject().getComponent<rb::Rigidbody2D>()) body->setVelocity({0, 0});
    }
    if (named(n, tags::Spike)) rb::runtime().destroy(gameObject());
}

void Baloon::onUpdate() {
    if (!Collided) return;
    if (rb::LineRenderer* line = thisLinerenderer.get()) {
        // Makes sure both indices below exist, whatever length the line was set up with.
        line->positions.resize(2);
        line->positions[0] = transform().localPosition();
        if (const rb::Transform* anchor = holder.get()) line->positions[1] = anchor->position();
    }
    t += rb::deltaTime();
    const float k = std::clamp(t, 0.0f, 1.0f);
    const rb::Vec3 s = transform().localScale();
    // Blends from the current scale, not from the starting one, so growth is quicker than a
    // straight line: a scale of 0.2 with k at 0.5 becomes 0.6 in a single frame. From t = 1 on, k
    // stays at 1 and the scale is held at 1.
    transform().setLocalScale(s + (rb::Vec3{1, 1, 1} - s) * k);
}
