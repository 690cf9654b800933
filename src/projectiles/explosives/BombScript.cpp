/*
 * Counts a fuse down, shows it, and runs the explosion steps once less than one second is left.
 * Contacts do not set the bomb off: striking a living enemy fastens it to the limb, and striking
 * an ally ends the level. onTriggerEnter deals with what comes into its trigger range, setting off
 * TNT and killing enemies. When the bomb is destroyed, it takes one entry off the GameManager's
 * list.
 */
#include "projectiles/explosives/BombScript.h"

#include <cmath>
#include <string>

#include "game/shared_words.h"
#include "level/GameManager.h"
#include "level/SoundControl.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/physics/collision2d.h"
#include "projectiles/explosives/TNTScript.h"
#include "projectiles/explosives/explosion_steps.h"
#include "world/EnemyScript.h"

void BombScript::reflect(rb::Fields& f) {
    f("thisPointEffecter", thisPointEffecter);
    f("tntCollider", tntCollider);
    f("explosionRadiusCollider", explosionRadiusCollider);
    f("Explode", Explode);
    f("ExplosionEffect", ExplosionEffect);
    f("detectother", detectother);
    f("t", t);
    f("DelayTime", DelayTime);
    f("TimeText", TimeText);
    f("FuseText", FuseText);
    f("thisRigidBody", thisRigidBody);
    f("isCollided", isCollided);
}

int BombScript::FuseSeconds(float secondsLeft) {
    const float down = std::floor(secondsLeft);
    const float frac = secondsLeft - down;
    if (frac < 0.5f) return static_cast<int>(down);
    if (frac > 0.5f) return static_cast<int>(down) + 1;
    const int d = static_cast<int>(down);
    return d % 2 == 0 ? d : d + 1;
}

void BombScript::onEnabled() {
    thisRigidBody = gameObject().getComponent<rb::Rigidbody2D>();
}

void BombScript::onUpdate() {
    DelayTime -= rb::deltaTime();
    ShowFuse();
    // The limit is 1, not 0: a DelayTime of 4 leads to the explosion after about three seconds.
    // The label is written before this test, so it still shows 1 when the bomb goes off.
    if (DelayTime >= 1) return;
    // Every frame until the bomb is gone: the effect and the sound repeat
    // during its last 0.05 s.
    Explode = false;
    RunExplosionSteps(*this, {tntCollider.get(), explosionRadiusCollider.get(),
                              thisPointEffecter.get(), ExplosionEffect.get(), detectother.get()});
}

void BombScript::ShowFuse() {
    // FuseText takes the label when it is set; TimeText is the fallback, so the two are not
    // written together.
    const std::string label = std::to_string(FuseSeconds(DelayTime));
    if (rb::Text* fuse = FuseText.get())
        fuse->text = label;
    else if (rb::TextMesh* time = TimeText.get())
        time->text = label;
}

// Any bomb going away takes the oldest entry: the list counts live bombs.
void BombScript::onDestroyed() {
    // A bomb can be torn down along with the runtime, when there is no manager left to ask for.
    if (!rb::Runtime::exists()) return;
    GameManager* gm = rb::runtime().findObjectOfType<GameManager>();
    if (gm && !gm->bombs.empty()) gm->bombs.erase(gm->bombs.begin());
}

void BombScript::onTriggerEnter(rb::Collider2D& other) {
    rb::GameObject& entering = other.gameObject();
    const std::string& n = entering.name();
    rb::runtime().log().write(n);
    if (tags::named(n, tags::TNT)) {
        std::vector<TNTScript*> crates;
        entering.getComponents(crates);
        // Just raises the flag on each TNTScript found; the explosion itself is left to the crate.
        for (TNTScript* crate : crates) crate->Explode = true;
    }
    if (tags::named(n, tags::Char) || tags::named(n, tags::Allie)) {
        DisableHinges(entering);
        if (rb::GameObject* body = entering.parent())
            EnemyScript::Kill(body->getComponent<EnemyScript>());
    }
}

void BombScript::onCollision(const rb::Collision2D& collision) {
    rb::GameObject* other = collision.gameObject();
    if (!other) return;
    const std::string& n = other->name();
    // The fuse runs on after this, and the bomb is not fastened to the ally.
    if (tags::named(n, tags::Allie)) {
        keys::NoShop.set(1);
        if (GameManager* gm = rb::runtime().findObjectOfType<GameManager>()) {
            gm->KnifeOfLevel = 0;
            gm->BombOfLevel = 0;
            gm->BaloonOfLevel = 0;
            gm->GameOver = true;
        }
        SoundControl::Play(&SoundControl::RagdollHitSound);
    }
    if (!tags::named(n, tags::Char)) return;
    const rb::GameObject* body = other->parent();
    const EnemyScript* enemy = body ? body->getComponent<EnemyScript>() : nullptr;
    // A dead enemy does not catch the bomb, which keeps its own body and moves on.
    if (!enemy || enemy->IsDead) return;
    // It rides on the enemy until the fuse runs out.
    isCollided = true;
    rb::Rigidbody2D* own = thisRigidBody.get();
    if (own) own->setVelocity({1, 1});
    transform().setParent(&other->transform(), true);
    // Without a body of its own the bomb is carried by the limb instead of falling or being pushed
    // away from it.
    if (own) rb::runtime().destroy(*own);
    SoundControl::Play(&SoundControl::RagdollHitSound);
}
