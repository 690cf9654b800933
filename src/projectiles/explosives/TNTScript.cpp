#include "projectiles/explosives/TNTScript.h"

#include <string>
#include <vector>

#include "game/shared_words.h"
#include "level/GameManager.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/physics/collision2d.h"
#include "projectiles/explosives/BombScript.h"
#include "projectiles/explosives/explosion_steps.h"
#include "world/EnemyScript.h"

void TNTScript::reflect(rb::Fields& f) {
    f("thisPointEffecter", thisPointEffecter);
    f("tntCollider", tntCollider);
    f("explosionRadiusCollider", explosionRadiusCollider);
    f("Explode", Explode);
    f("ExplosionEffect", ExplosionEffect);
    f("detectother", detectother);
    f("isSingle", isSingle);
    f.operation("Detonate", [this] { Detonate(); });
}

void TNTScript::onUpdate() {
    if (Explode) Detonate();
}

void TNTScript::Detonate() {
    if (!isSingle) return;
    isSingle = false;
    RunExplosionSteps(*this, {tntCollider.get(), explosionRadiusCollider.get(),
                              thisPointEffecter.get(), ExplosionEffect.get(), detectother.get()});
}

void TNTScript::onCollision(const rb::Collision2D& collision) {
    const rb::GameObject* other = collision.gameObject();
    if (other && tags::named(other->name(), tags::Spike)) Detonate();
}

void TNTScript::onTriggerEnter(rb::Collider2D& other) {
    rb::GameObject& entering = other.gameObject();
    const std::string& n = entering.name();
    rb::runtime().log().write(n);
    if (tags::named(n, tags::TNT)) {
        // Crates whose blast areas reach each other set each other off.
        std::vector<TNTScript*> crates;
        entering.getComponents(crates);
        for (size_t i = 0; i < crates.size(); ++i) Detonate();
    }
    if (tags::named(n, tags::Bomb)) {
        std::vector<BombScript*> bombs;
        entering.getComponents(bombs);
        for (BombScript* bomb : bombs) bomb->DelayTime = 0;
    }
    if (tags::named(n, tags::Char)) {
        rb::GameObject* body = entering.parent();
        std::vector<EnemyScript*> enemies;
        if (body) body->getComponents(enemies);
        if (!enemies.empty() && enemies.front()->IsDead) return;
        DisableHinges(entering);
        for (EnemyScript* enemy : enemies) {
            enemy->IsDead = true;
            enemy->forCount = true;
        }
    }
    if (tags::named(n, tags::Allie)) {
        // Harms the ally without ending the level at once.
        DisableHinges(entering);
        if (GameManager* gm = rb::runtime().findObjectOfType<GameManager>()) {
            gm->BaloonOfLevel = 0;
            gm->BombOfLevel = 0;
            gm->KnifeOfLevel = 0;
        }
    }
}
