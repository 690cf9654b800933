/*
 * Acts on the name of whatever enters: an enemy's part leads to a kill through the EnemyScript
 * above it, an ally ends the level through the cached GameManager.
 */
#include "projectiles/BorderScript.h"

#include <string>

#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/physics/collider2d.h"
#include "world/EnemyScript.h"

void BorderScript::reflect(rb::Fields& f) {
    f("gameManger", gameManger);
}

void BorderScript::onEnabled() {
    gameManger = rb::runtime().findObjectOfType<GameManager>();
}

void BorderScript::onTriggerEnter(rb::Collider2D& other) {
    const std::string& n = other.gameObject().name();
    if (tags::named(n, tags::Char))
        EnemyScript::Kill(other.gameObject().getComponentInParent<EnemyScript>());
    if (tags::named(n, tags::Allie)) {
        // NoShop is stored before the manager is looked at, so it is set even without one.
        keys::NoShop.set(1);
        if (GameManager* gm = gameManger.get()) {
            gm->KnifeOfLevel = 0;
            gm->BombOfLevel = 0;
            gm->BaloonOfLevel = 0;
            gm->GameOver = true;
        }
    }
}
