/*
 * Offers CloseWindow as a named operation, which deactivates the object carrying this behaviour.
 */
#include "progress/widgets/CloseThisWIndow.h"

#include "platform/core/fields.h"
#include "platform/core/game_object.h"

void CloseThisWIndow::reflect(rb::Fields& f) {
    f.operation("CloseWindow", [this] { CloseWindow(); });
}

void CloseThisWIndow::CloseWindow() {
    gameObject().setActive(false);
}
