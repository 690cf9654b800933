/*
 * On a press of Escape, lets the active screen decide between resuming, pausing and doing nothing.
 */
#include "level/hud/PauseKey.h"

#include "game/helpers.h"
#include "platform/core/fields.h"
#include "platform/input/input.h"

void PauseKey::reflect(rb::Fields& f) {
    f("hud", hud);
}

void PauseKey::onUpdate() {
    if (!rb::Input::exists() || !rb::Input::current().keyPressed("Escape")) return;
    InGameUI* ui = hud.get();
    if (!ui) return;
    // Tested first, so these screens block the key even if the level HUD is still active with
    // them.
    if (activeSelf(ui->GameWonUi) || activeSelf(ui->GameOverUi) || activeSelf(ui->_shopObject))
        return;
    if (activeSelf(ui->PauseUi))
        ui->Resume();
    else if (activeSelf(ui->LevelModeHUD))
        ui->PauseButton();
}
