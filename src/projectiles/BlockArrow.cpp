#include "projectiles/BlockArrow.h"

#include "platform/core/runtime.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/button.h"

void BlockArrow::onUpdate() {
    rb::Button* button = gameObject().getComponent<rb::Button>();
    if (!button) return;
    rb::Runtime& rt = rb::runtime();
    const bool locked =
        rt.prefs().getInt("Level7Tutor2", 0) == 0 && rt.activeScene().name() == "Level7";
    button->interactable = !locked;
}
