#include "projectiles/BorderScript.h"

#include <string>

#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/physics/collider2d.h"
#include "platform/prefs/pref_store.h"
#include "world/EnemyScript.h"

void BorderScript::reflect(rb::Fields& f) {
    f("gameManger", gameManger);
}

void BorderScript::onEnabled() {
    gameManger = rb::runtime().findObjectOfType<GameManager>();
}

void BorderScript::onTriggerEnter(rb::Collider2D& other) {
    const std::string& n = other.gameObject().name();
    if (n.find("Char") != std::string::npos)
        EnemyScript::Kill(other.gameObject().getComponentInParent<EnemyScript>());
    if (n.find("Allie") != std::string::npos) {
        rb::runtime().prefs().setInt("NoShop", 1);
        if (GameManager* gm = gameManger.get()) {
            gm->KnifeOfLevel = 0;
            gm->BombOfLevel = 0;
            gm->BaloonOfLevel = 0;
            gm->GameOver = true;
        }
    }
}
