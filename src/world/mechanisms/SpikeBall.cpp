/*
 * Sorts each collision by the name of the object hit and passes the result on through flags and
 * counters. Enemies get the two death flags that EnemyScript::onAfterUpdate acts on, a TNTScript
 * gets Explode, and an ally's touch sets GameOver on the GameManager.
 */
#include "world/mechanisms/SpikeBall.h"

#include <string>
#include <vector>

#include "game/shared_words.h"
#include "level/GameManager.h"
#include "platform/core/fields.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/hinge_joint2d.h"
#include "projectiles/explosives/TNTScript.h"
#include "world/EnemyScript.h"

namespace {

// Disables only the hinges that sit on this part; a hinge on a neighbour that connects to it stays
// enabled.
void freeFromJoints(rb::GameObject& part) {
    std::vector<rb::HingeJoint2D*> hinges;
    part.getComponents(hinges);
    for (rb::HingeJoint2D* h : hinges) h->setEnabled(false);
}

}  // namespace

void SpikeBall::reflect(rb::Fields&) {}

void SpikeBall::onCollision(const rb::Collision2D& collision) {
    rb::GameObject* otherObject = collision.gameObject();
    if (!otherObject) return;
    rb::GameObject& other = *otherObject;
    const std::string n = other.name();
    rb::runtime().log().write(n);
    using tags::named;

    if (named(n, tags::Char)) {
        freeFromJoints(other);
        // Spikes look for the enemy on the body part's parent only.
        if (rb::GameObject* body = other.parent()) {
            const auto* first = body->getComponent<EnemyScript>();
            // Further parts of a dead enemy may still hit the spikes. Leaving here keeps forCount
            // from being raised again, which would take the same enemy off the count twice; the
            // part's own hinges are already off by then.
            if (first && first->IsDead) return;
            std::vector<EnemyScript*> enemies;
            body->getComponents(enemies);
            for (EnemyScript* e : enemies) {
                // Sets the same pair of flags as EnemyScript::Kill, on every EnemyScript the body
                // carries.
                e->IsDead = true;
                e->forCount = true;
            }
        }
    }
    if (named(n, tags::TNT))
        if (auto* tnt = other.getComponent<TNTScript>()) tnt->Explode = true;
    if (named(n, tags::Allie)) {
        freeFromJoints(other);
        // The loss then skips the extra-shot offer.
        keys::NoShop.set(1);
        if (GameManager* gm = rb::runtime().findObjectOfType<GameManager>()) {
            // The three counters are zeroed along with GameOver; without a GameManager only the
            // NoShop key is set.
            gm->BaloonOfLevel = 0;
            gm->BombOfLevel = 0;
            gm->KnifeOfLevel = 0;
            gm->GameOver = true;
        }
    }
}
