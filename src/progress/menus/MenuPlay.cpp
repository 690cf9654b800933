/*
 * Reads the stored hearts when Play is pressed and either loads the first level or shows a notice,
 * which a second operation hides again.
 */
#include "progress/menus/MenuPlay.h"

#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"

void MenuPlay::reflect(rb::Fields& f) {
    f("_noHearts", _noHearts);
    f.operation("Play", [this] { Play(); });
    f.operation("CloseNoHearts", [this] { CloseNoHearts(); });
}

// A level starts only while there are hearts.
void MenuPlay::Play() {
    rb::Runtime& rt = rb::runtime();
    // The hearts are only read here, not spent; a count of zero or less blocks the start.
    if (keys::Health.get() <= 0) {
        if (rb::GameObject* notice = _noHearts.get()) notice->setActive(true);
        return;
    }
    rt.loadScene(scenes::Level1);
}

void MenuPlay::CloseNoHearts() {
    if (rb::GameObject* notice = _noHearts.get()) notice->setActive(false);
}
