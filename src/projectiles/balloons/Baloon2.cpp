/*
 * Ties a flying ball to the first liftable body it touches and turns it into a balloon that pulls
 * upwards. onCollision checks the body, TieIn adds a distance joint to it and pins an anchor at
 * the contact point, and Inflate swaps sprite, colliders and gravity. The joint sits on the lifted
 * body, not on the balloon, which is how a later balloon finds out that others came before it.
 * Collided, set by Inflate, stops a second tie and lets onUpdate start drawing the string and
 * growing the balloon.
 */
#include "projectiles/balloons/Baloon2.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/helpers.h"
#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/distance_joint2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"
#include "world/EnemyScript.h"

namespace {

constexpr float kStringLength = 2;
constexpr float kTiedGravityScale = -20;
// Time for t to go from 0 to 1, not the time the growth seems to take: onUpdate blends from the
// current scale, so at 60 frames a second the balloon is already at about 0.82 after one second.
constexpr float kGrowthSeconds = 20;
constexpr float kLiftedWoodMass = 30;

// The body a balloon may tie itself to.
bool liftable(const rb::GameObject& other) {
    const std::string& n = other.name();
    using tags::named;
    // Wood is known by its tag, the others by name, so a wooden object may carry a name of its
    // own.
    return named(n, tags::Char) || named(n, tags::Crate) || named(n, tags::Allie) ||
           named(n, tags::TNT) || named(n, tags::Ball) || other.tag() == tags::Wood;
}

}  // namespace

void Baloon2::reflect(rb::Fields& f) {
    f("thisLinerenderer", thisLinerenderer);
    f("t", t);
    f("Collided", Collided);
    f("baloonSprite", baloonSprite);
    f("BulletCollider", BulletCollider);
    f("BaloonCollider", BaloonCollider);
    f("incomingpt", incomingpt);
    f("incomingObjpt", incomingObjpt);
    f("Emptyobj", Emptyobj);
}

void Baloon2::onFirstFrame() {
    thisLinerenderer = gameObject().getComponent<rb::LineRenderer>();
    // Smaller than the scale the archer gives every spawned balloon.
    transform().setLocalScale({0.15f, 0.15f, 0.15f});
    if (auto* c = BaloonCollider.get()) c->setEnabled(false);
    if (auto* c = BulletCollider.get()) c->setEnabled(true);
    gameObject().setName(std::string(tags::empty));
}

void Baloon2::onCollision(const rb::Collision2D& collision) {
    rb::GameObject* otherObject = collision.gameObject();
    if (!otherObject) return;
    rb::GameObject& other = *otherObject;
    const std::string n = other.name();
    rb::Runtime& rt = rb::runtime();
    if (tags::named(n, tags::Spike)) rt.destroy(gameObject());
    rt.log().write(n);
    if (Collided || !liftable(other)) return;
    // A stored 2 is left as it is; any other value becomes 1 once a balloon ties on in this level.
    if (sceneName() == scenes::Level7 && keys::Level7Tutor3.get() != 2) keys::Level7Tutor3.set(1);
    if (other.tag() == tags::Wood) {
        // Replaces the wood's own mass, whatever it was, on each tie.
        if (auto* body = other.getComponent<rb::Rigidbody2D>()) body->setMass(kLiftedWoodMass);
    }
    std::vector<rb::DistanceJoint2D*> strings;
    other.getComponents(strings);
    // Has to be read before TieIn, which adds a joint and would make this true for a first balloon
    // as well. Any distance joint on the body counts, whoever put it there.
    const bool alreadyTied = !strings.empty();
    const rb::Vec2 point =
        collision.contacts.empty() ? transform().position().xy() : collision.contacts.front();
    rb::Rigidbody2D* own = gameObject().getComponent<rb::Rigidbody2D>();
    rb::DistanceJoint2D& string = TieIn(other, point);
    // The anchor is a child of the lifted body, so its local position is the contact point in that
    // body's space, which the joint's own end needs. Without an Emptyobj template it falls back to
    // the body's origin.
    const rb::Vec3 anchor = incomingObjpt.get() ? incomingObjpt->localPosition() : rb::Vec3{};
    if (alreadyTied) {
        Inflate();
        strings.clear();
        // Listed again because the first list lacks the joint TieIn has just added. With one
        // earlier balloon the list grows from one to two: the old string has its length set to 2
        // and is skipped, the new one is tied to this balloon.
        other.getComponents(strings);
        for (rb::DistanceJoint2D* s : strings) {
            s->setAutoConfigureDistance(false);
            s->setDistance(kStringLength);
            if (s->connectedBody()) continue;  // tied to an earlier balloon
            s->setAnchor(anchor.xy());
            strings.front()->setAutoConfigureConnectedAnchor(false);
            s->setConnectedBody(own);
        }
        return;
    }
    string.setAutoConfigureDistance(false);
    string.setAutoConfigureConnectedAnchor(false);
    string.setAnchor(anchor.xy());
    string.setDistance(kStringLength);
    Inflate();
    string.setEnabled(true);
    string.setConnectedBody(own);
    if (tags::named(n, tags::Char)) {
        // Searched upwards from the limb, since the name matched belongs to a part and the script
        // may sit higher up.
        if (auto* enemy = other.getComponentInParent<EnemyScript>())
            enemy->connectedbaloons.emplace_back(gameObject());
    }
}

rb::DistanceJoint2D& Baloon2::TieIn(rb::GameObject& other, rb::Vec2 point) {
    rb::Runtime& rt = rb::runtime();
    gameObject().setName(std::string(tags::Baloon));
    if (rb::GameObject* empty = Emptyobj.get()) {
        rb::GameObject& anchor =
            rt.instantiate(*empty, rb::Vec3{point.x, point.y, 0}, rb::Vec3{0, 0, 0});
        anchor.transform().setLocalScale({1, 1, 1});
        anchor.transform().setParent(&other.transform(), true);
        incomingObjpt = &anchor.transform();
    }
    return other.addComponent<rb::DistanceJoint2D>();
}

void Baloon2::Inflate() {
    if (auto* sprite = gameObject().getComponent<rb::SpriteRenderer>())
        sprite->picture = baloonSprite;
    if (auto* c = BaloonCollider.get()) c->setEnabled(true);
    // Reverses the collider pair set in onFirstFrame: the round one serves the flight, the polygon
    // the balloon.
    if (auto* c = BulletCollider.get()) c->setEnabled(false);
    if (auto* body = gameObject().getComponent<rb::Rigidbody2D>()) {
        body->setGravityScale(kTiedGravityScale);
        body->addForce({0, 100});
        body->setVelocity({0, 0});
    }
    Collided = true;
}

void Baloon2::onUpdate() {
    if (!Collided) return;
    if (rb::LineRenderer* line = thisLinerenderer.get()) {
        line->positions.resize(2);
        line->positions[0] = transform().localPosition();
        if (const rb::Transform* anchor = incomingObjpt.get())
            line->positions[1] = anchor->position();
    }
    t += rb::deltaTime() / kGrowthSeconds;
    const float k = std::clamp(t, 0.0f, 1.0f);
    const rb::Vec3 s = transform().localScale();
    // At k = 0.1 a scale of 0.15 becomes 0.235, and the next frame starts from there.
    transform().setLocalScale(s + (rb::Vec3{1, 1, 1} - s) * k);
}
