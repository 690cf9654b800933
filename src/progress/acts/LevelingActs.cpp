/*
 * Compares the star total with the act's threshold every frame: below it the button is disabled
 * and the price shown, and once it is reached the lock goes and the first level opens. The lock
 * object's visibility is the only record of whether that opening has run. A press starts a
 * separate loop that ties the grid to the parent panel.
 */
#include "progress/acts/LevelingActs.h"

#include <string>

#include "game/helpers.h"
#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/transform.h"
#include "platform/ui/text.h"

void LevelingActs::reflect(rb::Fields& f) {
    f("_button", _button);
    f("_levels", _levels);
    f("_parent", _parent);
    f("_lock", _lock);
    f("_lockBack", _lockBack);
    f("_starsForOpen", _starsForOpen);
    f("oneLevelNumber", oneLevelNumber);
}

void LevelingActs::onCreated() {
    rb::Button* button = _button.get();
    if (!button) return;
    button->onClick().add([self = rb::Ref<LevelingActs>(this)] {
        if (LevelingActs* act = self.get()) act->ActiveAct();
    });
}

void LevelingActs::onUpdate() {
    rb::Button* button = _button.get();
    if (keys::Star.get() < _starsForOpen) {
        if (button) button->interactable = false;
        const rb::GameObject* lock = _lock.get();
        if (lock && lock->transform().childCount() > 0)
            if (auto* label = lock->transform().child(0)->gameObject().getComponent<rb::Text>())
                label->text = std::to_string(_starsForOpen);
        return;
    }
    // A visible lock means the opening is still to be done. Hiding it below makes later frames
    // return here, so the unlock runs once; while the lock's own panel is hidden, the opening
    // waits as well.
    if (!activeInHierarchy(_lock)) return;
    if (button) button->interactable = true;
    setActive(_lock, false);
    setActive(_lockBack, false);
    LevelOneUnlock();
}

rb::Async LevelingActs::ActiveAct() {
    setActive(_levels, true);
    for (;;) {
        // The panel is polled, so the grid can outlast it by about 100 ms.
        co_await rb::WaitMs{100};
        if (!activeInHierarchy(_parent)) {
            setActive(_levels, false);
            co_return;
        }
    }
}

void LevelingActs::LevelOneUnlock() {
    if (LevelUnlock* first = oneLevelNumber.get()) first->EnabledButton(true);
}
