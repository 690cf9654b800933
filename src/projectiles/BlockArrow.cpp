/*
 * Works out the lock afresh on each update, so the button opens once Level7Tutor2 is no longer 0.
 */
#include "projectiles/BlockArrow.h"

#include "game/shared_words.h"
#include "platform/core/runtime.h"
#include "platform/ui/button.h"

void BlockArrow::onUpdate() {
    rb::Button* button = gameObject().getComponent<rb::Button>();
    if (!button) return;
    rb::Runtime& rt = rb::runtime();
    const bool locked = keys::Level7Tutor2.get() == 0 && rt.activeScene().name() == scenes::Level7;
    button->interactable = !locked;
}
