/*
 * Swaps an arrow that enters for a new Arrowprefab copy at this object's own position and angle,
 * then destroys itself, so one relauncher serves one arrow.
 */
#include "projectiles/ArrowShoot.h"

#include <string>

#include "game/shared_words.h"
#include "level/SoundControl.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/physics/collider2d.h"

void ArrowShoot::reflect(rb::Fields& f) {
    f("Arrowprefab", Arrowprefab);
    f("gameManager", gameManager);
}

void ArrowShoot::onEnabled() {
    gameManager = rb::runtime().findObjectOfType<GameManager>();
}

void ArrowShoot::onTriggerEnter(rb::Collider2D& other) {
    SoundControl::Play(&SoundControl::ShootSound);
    rb::GameObject& entering = other.gameObject();
    if (!tags::named(entering.name(), tags::Arrow)) return;
    rb::Runtime& rt = rb::runtime();
    rt.destroy(entering);
    // The entering arrow is already gone by now, so the count drops even when Arrowprefab is unset
    // and nothing new is shot.
    if (GameManager* gm = gameManager.get()) gm->KnifeOfLevel -= 1;
    if (rb::GameObject* arrow = Arrowprefab.get())
        rt.instantiate(*arrow, transform().position(), transform().eulerAngles());
    rt.destroy(gameObject());
}
