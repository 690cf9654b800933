#include "level/hud/LossReason.h"

#include "level/GameManager.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"

void LossReason::reflect(rb::Fields& f) {
    f("message", message);
    f("friendHurt", friendHurt);
    f("outOfShots", outOfShots);
}

// The screen opens before the loss is recorded, so GameOver is still only
// what an ally hit set.
void LossReason::onEnabled() {
    rb::Text* text = message.get();
    if (!text) return;
    const GameManager* gm = rb::runtime().findObjectOfType<GameManager>();
    text->text = gm && gm->GameOver ? friendHurt : outOfShots;
}
