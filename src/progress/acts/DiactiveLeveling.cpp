/*
 * Hides the wired level grid each time this behaviour is disabled.
 */
#include "progress/acts/DiactiveLeveling.h"

#include "game/helpers.h"
#include "platform/core/fields.h"

void DiactiveLeveling::reflect(rb::Fields& f) {
    f("_levels", _levels);
}

void DiactiveLeveling::onDisabled() {
    setActive(_levels, false);
}
