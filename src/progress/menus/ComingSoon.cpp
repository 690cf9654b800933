/*
 * Offers one named operation, for a button to call, that loads the main menu scene.
 */
#include "progress/menus/ComingSoon.h"

#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"

void ComingSoon::reflect(rb::Fields& f) {
    f.operation("HomeButton", [this] { HomeButton(); });
}

void ComingSoon::HomeButton() {
    rb::runtime().loadScene(scenes::MainMenu);
}
