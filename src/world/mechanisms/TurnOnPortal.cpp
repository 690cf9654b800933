/*
 * Lets an arrow switch on portalobj and then destroys the switch's own object, so it works once;
 * other objects are ignored and the arrow is left untouched.
 */
#include "world/mechanisms/TurnOnPortal.h"

#include "game/helpers.h"
#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/physics/collider2d.h"

void TurnOnPortal::reflect(rb::Fields& f) {
    f("portalobj", portalobj);
}

void TurnOnPortal::onTriggerEnter(rb::Collider2D& other) {
    if (!tags::named(other.gameObject().name(), tags::Arrow)) return;
    setActive(portalobj, true);
    rb::runtime().destroy(gameObject());
}
