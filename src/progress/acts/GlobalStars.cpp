/*
 * Copies the stored star total into the label on each enable; a change made while it stays enabled
 * waits for the next one.
 */
#include "progress/acts/GlobalStars.h"

#include <string>

#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/game_object.h"

void GlobalStars::reflect(rb::Fields& f) {
    f("_globalStars", _globalStars);
}

void GlobalStars::onEnabled() {
    if (rb::Text* label = _globalStars.get()) label->text = std::to_string(keys::Star.get());
}
