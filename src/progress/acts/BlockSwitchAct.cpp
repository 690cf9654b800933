/*
 * On the first frame, each button in both rows is checked by its index against the stored star
 * total, and its interactable state and lock icon are set from the same result. Nothing here
 * repeats the check later.
 */
#include "progress/acts/BlockSwitchAct.h"

#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

void BlockSwitchAct::reflect(rb::Fields& f) {
    f("_buttonsSwitchAct", _buttonsSwitchAct);
    f("_buttonsBack", _buttonsBack);
}

void BlockSwitchAct::onFirstFrame() {
    for (const auto* row : {&_buttonsSwitchAct, &_buttonsBack})
        for (size_t i = 0; i < row->size(); ++i) BlockSwitch((*row)[i].get(), static_cast<int>(i));
}

// `actNumber` is the button's index: index i leads towards act i + 2.
void BlockSwitchAct::BlockSwitch(rb::Button* button, int actNumber) {
    if (!button) return;
    const bool locked = keys::Star.get() < scenes::starsToOpenAct(actNumber + 2);
    button->interactable = !locked;
    const rb::Transform& t = button->transform();
    if (t.childCount() == 0) return;
    const rb::Transform& face = *t.child(0);
    // The lock is child 1, so a face with fewer than two children keeps its look while the button
    // itself is still enabled or disabled.
    if (face.childCount() > 1) face.child(1)->gameObject().setActive(locked);
}
