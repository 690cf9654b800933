/*
 * Resets its hit state on enabling, then reacts to the name of what it strikes. A wall freezes the
 * arrow where it is, a crate carries it along as a child, and both go through CountedHit before a
 * delayed destroy. Other objects have no effect here.
 */
#include "projectiles/Arrow2.h"

#include <string>

#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/physics/box_collider2d.h"

void Arrow2::reflect(rb::Fields& f) {
    f("ArrowForce", ArrowForce);
    f("TrailEffect", TrailEffect);
    f("thisRigidbody", thisRigidbody);
    f("Effects", Effects);
    f("AppleHitsCount", AppleHitsCount);
    f("isHit", isHit);
    f("gameManager", gameManager);
}

void Arrow2::onEnabled() {
    AppleHitsCount = 0;
    isHit = 0;
    gameManager = rb::runtime().findObjectOfType<GameManager>();
}

void Arrow2::onFirstFrame() {
    thisRigidbody = gameObject().getComponent<rb::Rigidbody2D>();
}

void Arrow2::onCollision(const rb::Collision2D& collision) {
    rb::Transform* other = collision.transform();
    // A collision without a transform has no name to test.
    if (!other) return;
    const std::string n = other->gameObject().name();
    rb::Runtime& rt = rb::runtime();
    if (tags::named(n, tags::Wall)) {
        CountedHit();
        rt.log().write("WallHit");
        if (rb::Rigidbody2D* body = thisRigidbody.get()) {
            // Taken out of the simulation, the arrow stays put until it is destroyed.
            body->setBodyType(rb::BodyType::Kinematic);
            body->setSimulated(false);
        }
        gameObject().isStatic = true;
        rt.destroy(gameObject(), 2);
    }
    if (tags::named(n, tags::Crate)) {
        CountedHit();
        if (rb::Rigidbody2D* body = thisRigidbody.get()) body->setSimulated(false);
        // The collider goes too, so the arrow riding on the crate strikes nothing more.
        if (auto* box = gameObject().getComponent<rb::BoxCollider2D>()) box->setEnabled(false);
        transform().setParent(other, true);
        setEnabled(false);
        rt.destroy(gameObject(), 2);
    }
}

void Arrow2::CountedHit() {
    // An arrow that touches a wall and then a crate lowers KnifeOfLevel by 1, not 2.
    if (isHit > 0) return;
    if (GameManager* gm = gameManager.get()) gm->KnifeOfLevel -= 1;
    isHit += 1;
}
