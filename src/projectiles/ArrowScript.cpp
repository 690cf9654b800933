/*
 * Launches the arrow along its own right axis and settles what each thing it strikes does, chosen
 * by the struck object's name. Triggers collect obstacles; collisions stick, burst, explode, lose
 * the level or kill an enemy. isHit is the shared latch that lets one decisive hit count and makes
 * most later branches return early. Sticking means becoming a child of the target and destroying
 * the arrow's own body.
 */
#include "projectiles/ArrowScript.h"

#include <string>
#include <string_view>

#include "game/shared_words.h"
#include "level/SoundControl.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/hinge_joint2d.h"
#include "projectiles/explosives/TNTScript.h"
#include "world/EnemyScript.h"

void ArrowScript::reflect(rb::Fields& f) {
    f("thisrigidbody", thisrigidbody);
    f("AppleHitsCount", AppleHitsCount);
    f("BloodEffect", BloodEffect);
    f("isHit", isHit);
    f("gameManager", gameManager);
    f("BaloonPopEffect", BaloonPopEffect);
}

void ArrowScript::onEnabled() {
    AppleHitsCount = 0;
    isHit = false;
    rb::Runtime& rt = rb::runtime();
    gameManager = rt.findObjectOfType<GameManager>();
    // Saved as soon as an arrow is enabled in this level, before it hits anything.
    if (rt.activeScene().name() == scenes::Level18) keys::Level18Tutor1.set(1);
}

// The arrow's own impulse, not the controller's small force, launches it.
void ArrowScript::onFirstFrame() {
    thisrigidbody = gameObject().getComponent<rb::Rigidbody2D>();
    // The direction is read once, so the arrow must be turned before its first frame: pointing
    // straight up, right() is (0, 1) and the whole impulse goes upward.
    if (rb::Rigidbody2D* body = thisrigidbody.get())
        body->addImpulse(transform().right().xy() * kLaunchImpulse);
}

void ArrowScript::onTriggerEnter(rb::Collider2D& other) {
    // Collecting leaves isHit alone, so the arrow can still strike something afterwards.
    if (!tags::named(other.gameObject().name(), tags::Obstacle)) return;
    if (rb::Rigidbody2D* body = thisrigidbody.get()) body->setVelocity({0, 0});
    SoundControl::Play(&SoundControl::FruitSound);
    AppleHitsCount += 1;
    rb::runtime().destroy(other.gameObject());
}

void ArrowScript::onCollision(const rb::Collision2D& collision) {
    rb::Transform* otherTransform = collision.transform();
    if (!otherTransform) return;
    rb::Transform& other = *otherTransform;
    const std::string n = other.gameObject().name();
    rb::Runtime& rt = rb::runtime();
    using tags::named;

    // Runs on any collision, even after isHit is set; an ultra arrow keeps its first child
    // showing.
    if (!isUltra() && transform().childCount() > 0)
        transform().child(0)->gameObject().setActive(false);
    // Stone does not set isHit, so until the delayed destroy the arrow can still score a hit
    // elsewhere.
    if (named(n, tags::Stone)) rt.destroy(gameObject(), 1.5f);
    // The tests are separate ifs rather than a chain. Wood therefore gets both the delayed destroy
    // and the sticking, while a platform keeps its arrow.
    if (named(n, tags::Platform) || named(n, tags::Wood)) {
        if (named(n, tags::Wood)) rt.destroy(gameObject(), 1.5f);
        if (isHit) return;
        StickInto(other);
        isHit = true;
    }
    if (named(n, tags::Knife)) {
        if (isHit) return;
        DestroyBody();
        gameObject().isStatic = true;
        isHit = true;
    }
    if (named(n, tags::UltraKnife)) {
        if (isHit) return;
        DestroyBody();
        gameObject().isStatic = true;
        isHit = true;
    }
    if (named(n, tags::TNT)) {
        if (isHit) return;
        DestroyBody();
        // Only raises the flag; the explosion itself belongs to TNTScript.
        if (auto* tnt = other.gameObject().getComponent<TNTScript>()) tnt->Explode = true;
        isHit = true;
    }
    if (named(n, tags::Wheel)) {
        // An arrow already stuck elsewhere must not move over to the wheel.
        if (isHit) return;
        StickInto(other);
        setEnabled(false);
        rt.destroy(gameObject(), 2);
    }
    if (named(n, tags::Baloon)) {
        if (isHit) return;
        rt.destroy(gameObject());
        rt.destroy(other.gameObject());
        // The effect is optional; arrow and balloon are destroyed without it too.
        if (rb::GameObject* pop = BaloonPopEffect.get())
            rt.instantiate(*pop, other.position(), rb::Vec3{0, 0, 0});
    }
    if (named(n, tags::Allie)) {
        if (isHit) return;
        isHit = true;
        if (GameManager* gm = gameManager.get()) {
            // Ends the level as lost and empties all three counts, so no shot remains.
            gm->GameOver = true;
            gm->KnifeOfLevel = 0;
            gm->BombOfLevel = 0;
            gm->BaloonOfLevel = 0;
        }
        // The loss then skips the extra-shot offer.
        keys::NoShop.set(1);
        DestroyBody();
        transform().setParent(&other, true);
        SoundControl::Play(&SoundControl::RagdollHitSound);
    }
    if (named(n, tags::rope)) {
        // A rope piece's parent is the whole rope.
        if (rb::GameObject* rope = other.gameObject().parent()) rt.destroy(*rope);
        rt.destroy(gameObject());
    }
    // Everything below is for characters only; other names end here.
    if (!named(n, tags::Char)) return;
    if (!isHit) HitEnemy(collision, other);
    // Applies to an ultra arrow as well, which is therefore gone after the same delay.
    setEnabled(false);
    rt.destroy(gameObject(), 2);
}

void ArrowScript::HitEnemy(const rb::Collision2D& collision, rb::Transform& other) {
    rb::Runtime& rt = rb::runtime();
    isHit = true;
    // One blood effect and one sound for each contact point, so a hit with two contacts gives two
    // of both.
    for (const rb::Vec2 point : collision.contacts) {
        if (rb::GameObject* blood = BloodEffect.get())
            rt.instantiate(*blood, rb::Vec3{point.x, point.y, 0}, rb::Vec3{0, 0, 0});
        SoundControl::Play(&SoundControl::RagdollHitSound);
    }
    // The collision names the part that was struck, so the enemy is looked up through its parents.
    EnemyScript::Kill(other.gameObject().getComponentInParent<EnemyScript>());
    // An ultra arrow flies on through.
    if (isUltra()) return;
    // Hint passes on half the arrow's velocity; begun after the lines below, it would read zero.
    startRoutine(Hint(collision));
    if (rb::Rigidbody2D* body = thisrigidbody.get()) {
        body->setBodyType(rb::BodyType::Kinematic);
        body->setSimulated(false);
        body->setVelocity({0, 0});
    }
    // The arrow is attached to the struck part itself, so it follows that limb and not the enemy's
    // root.
    transform().setParent(&other, true);
    DestroyBody();
}

rb::Routine ArrowScript::Hint(rb::Collision2D incoming) {
    // The limb and its transform may be destroyed during the waits, so they are held as references
    // and checked again after them.
    const rb::Ref<rb::Rigidbody2D> limb(incoming.rigidbody);
    const rb::Ref<rb::Transform> other(incoming.transform());
    if (rb::Rigidbody2D* body = limb.get()) {
        const rb::Rigidbody2D* own = thisrigidbody.get();
        // An arrow moving at (20, 0) leaves the limb at (10, 0); with no arrow body the limb is
        // stopped.
        body->setVelocity((own ? own->velocity() : rb::Vec2{}) * 0.5f);
    }
    // The joint holds through the end of this frame and one physics step, so the push acts on the
    // limb while still attached.
    co_await rb::WaitEndOfFrame{};
    co_await rb::WaitPhysicsStep{};
    rb::Transform* t = other.get();
    if (!t) co_return;
    // A struck part without a hinge keeps only the first push.
    if (auto* hinge = t->gameObject().getComponent<rb::HingeJoint2D>()) {
        // The limb comes loose.
        hinge->setEnabled(false);
        if (rb::Rigidbody2D* body = limb.get()) body->setVelocity({1, 1});
    }
}

bool ArrowScript::isUltra() const {
    return gameObject().tag() == tags::Ultra;
}

void ArrowScript::StickInto(rb::Transform& other) {
    // Without its own body the arrow is no longer moved by physics and follows its new parent.
    transform().setParent(&other, true);
    DestroyBody();
}

void ArrowScript::DestroyBody() {
    // Removes the body alone; the arrow object stays visible until something destroys it.
    if (rb::Rigidbody2D* body = thisrigidbody.get()) rb::runtime().destroy(*body);
}
