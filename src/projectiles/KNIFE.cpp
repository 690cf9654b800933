/*
 * Turns the knife along its velocity while it flies and, on contact, picks what happens from the
 * name of the object struck. iscollided is the gate: onCollision returns at once when it is set,
 * and the TNT, stone, rope, wall, crate and enemy branches set it. The balloon and ally branches
 * leave it clear, so the knife can go on to meet further objects. An enemy's limb goes to
 * HitEnemy, which fixes the knife to it before deciding whether there is still someone to kill.
 */
#include "projectiles/KNIFE.h"

#include <cmath>
#include <string>
#include <vector>

#include "game/shared_words.h"
#include "level/GameManager.h"
#include "level/SoundControl.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/hinge_joint2d.h"
#include "world/EnemyScript.h"

void KNIFE::reflect(rb::Fields& f) {
    f("ArrowForce", ArrowForce);
    f("thisRigidbody", thisRigidbody);
    f("BloodEffect", BloodEffect);
    f("TntEffect", TntEffect);
    f("Effects", Effects);
    f("AppleHitsCount", AppleHitsCount);
    f("isHit", isHit);
    f("DidHit", DidHit);
    f("iscollided", iscollided);
}

void KNIFE::onFirstFrame() {
    thisRigidbody = gameObject().getComponent<rb::Rigidbody2D>();
}

// Points along the flight; with no body left it keeps its last angle.
void KNIFE::onUpdate() {
    const rb::Rigidbody2D* body = thisRigidbody.get();
    if (!body) return;
    const rb::Vec2 v = body->velocity();
    // At rest atan2(0, 0) would give 0 and snap the knife level, so a near-zero speed keeps the
    // last angle, as after the stone branch stops it. In flight, a velocity of (3, 3) gives 45
    // degrees and (0, -5) gives -90.
    if (v.length() < 0.00001f) return;
    transform().setEulerAngles({0, 0, std::atan2(v.y, v.x) * rb::kRadToDeg});
}

void KNIFE::onCollision(const rb::Collision2D& collision) {
    if (iscollided) return;
    rb::GameObject* otherObject = collision.gameObject();
    if (!otherObject) return;
    rb::GameObject& other = *otherObject;
    const std::string n = other.name();
    rb::Runtime& rt = rb::runtime();
    rb::Rigidbody2D* body = thisRigidbody.get();
    using tags::named;

    // TNT swallows a knife without going off.
    if (named(n, tags::TNT)) rt.destroy(gameObject());
    if (named(n, tags::Baloon)) rt.destroy(other);
    if (named(n, tags::TNT)) iscollided = true;
    if (named(n, tags::Stone)) {
        iscollided = true;
        transform().setParent(&other.transform(), true);
        if (body) {
            body->setVelocity({0, 0});
            body->setSimulated(false);
        }
    }
    if (named(n, tags::rope)) {
        iscollided = true;
        // The piece struck is one part of the rope; destroying its parent takes the whole rope.
        // Without a parent just the knife goes.
        if (rb::GameObject* rope = other.parent()) rt.destroy(*rope);
        rt.destroy(gameObject());
    }
    if (named(n, tags::Wall)) {
        iscollided = true;
        if (body) {
            body->setBodyType(rb::BodyType::Kinematic);
            body->setSimulated(false);
        }
        gameObject().isStatic = true;
        rt.destroy(gameObject(), 2);
    }
    if (named(n, tags::Crate)) {
        iscollided = true;
        SoundControl::Play(&SoundControl::ObjectHitSound);
        if (isHit <= 0) isHit += 1;
        if (body) body->setSimulated(false);
        if (auto* box = gameObject().getComponent<rb::BoxCollider2D>()) box->setEnabled(false);
        transform().setParent(&other.transform(), true);
        // Ends the turning in onUpdate, so the knife keeps the angle at which it struck during its
        // last two seconds.
        setEnabled(false);
        rt.destroy(gameObject(), 2);
    }
    if (named(n, tags::Allie)) {
        // The level is lost, but the knife flies on.
        keys::NoShop.set(1);
        if (GameManager* gm = rt.findObjectOfType<GameManager>()) {
            gm->GameOver = true;
            gm->BaloonOfLevel = 0;
            gm->KnifeOfLevel = 0;
            gm->BombOfLevel = 0;
        }
    }
    if (!named(n, tags::Char) || DidHit) return;
    HitEnemy(collision, other);
}

void KNIFE::HitEnemy(const rb::Collision2D& collision, rb::GameObject& limb) {
    rb::Runtime& rt = rb::runtime();
    DidHit = true;
    iscollided = true;
    transform().setParent(&limb.transform(), true);
    if (rb::Rigidbody2D* body = thisRigidbody.get()) {
        body->setBodyType(rb::BodyType::Kinematic);
        body->setSimulated(false);
        rt.destroy(*body);
    }
    rb::GameObject* parent = limb.parent();
    // The enemy is looked for on the limb's direct parent and no higher.
    EnemyScript* enemy = parent ? parent->getComponent<EnemyScript>() : nullptr;
    // A dead enemy only receives the stuck knife.
    if (!enemy || enemy->IsDead) return;
    SoundControl::Play(&SoundControl::RagdollHitSound);
    setEnabled(false);
    EnemyScript::Kill(enemy);
    // One blood effect per contact point, unless isHit already counts a crate.
    if (isHit <= 0) {
        for (const rb::Vec2 point : collision.contacts)
            if (rb::GameObject* blood = BloodEffect.get())
                rt.instantiate(*blood, rb::Vec3{point.x, point.y, 0}, rb::Vec3{0, 0, 0});
    }
    std::vector<rb::HingeJoint2D*> hinges;
    limb.getComponents(hinges);
    // Frees the limb from the hinges it carries itself; hinges on neighbouring limbs that connect
    // to it are untouched.
    for (rb::HingeJoint2D* h : hinges) h->setEnabled(false);
}
