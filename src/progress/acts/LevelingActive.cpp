/*
 * Activation shows the grid and scrolls its strip a moment later; deactivation just hides the
 * grid.
 */
#include "progress/acts/LevelingActive.h"

#include "game/helpers.h"
#include "platform/core/fields.h"

void LevelingActive::reflect(rb::Fields& f) {
    f("_levels", _levels);
    f("_actButton", _actButton);
    f.operation("Activate", [this](int actNumber) { Activate(actNumber); });
    f.operation("Deactivate", [this] { Deactivate(); });
}

rb::Async LevelingActive::Activate(int actNumber) {
    setActive(_levels, true);
    co_await rb::WaitMs{10};
    // The strip is looked up after the wait, and an empty reference leaves the grid open without
    // scrolling.
    if (SwitchActButton* strip = _actButton.get()) strip->SwitchAct(actNumber);
}

void LevelingActive::Deactivate() {
    setActive(_levels, false);
}
