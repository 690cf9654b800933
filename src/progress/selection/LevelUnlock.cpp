/*
 * Decides at the first frame whether a level button can be pressed, and switches its lock, stars
 * and number to match. The level number comes from the object's name, so that name must be set
 * before then. IsOpen reads only saved wins and the built-level list.
 */
#include "progress/selection/LevelUnlock.h"

#include "game/helpers.h"
#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "progress/built_levels.h"

void LevelUnlock::reflect(rb::Fields& f) {
    f("PreviousLevel", PreviousLevel);
    f("lockImage", lockImage);
    f("_stars", _stars);
}

void LevelUnlock::onFirstFrame() {
    PreviousLevel.reset(&gameObject());
    const rb::Transform& t = transform();
    // References already set are kept; the children are only a fallback.
    if (!lockImage && t.childCount() > 1) lockImage.reset(&t.child(1)->gameObject());
    if (!_stars && t.childCount() > 0) _stars.reset(&t.child(0)->gameObject());
    EnabledButton(IsOpen(levelNumberOf(gameObject().name())));
}

bool LevelUnlock::IsOpen(int n) {
    auto won = [](int level) { return keys::levelWon(scenes::level(level)).get() == 1; };
    if (n - 1 == 0 || won(n)) return true;
    // For level 6 with 5 unbuilt, before steps from 5 to 4 and level 4's win decides. If no
    // earlier level is built, before reaches 0 and the button opens.
    int before = n - 1;
    while (before >= 1 && !levelIsBuilt(before)) --before;
    return before < 1 || won(before);
}

void LevelUnlock::EnabledButton(bool isEnable) {
    if (rb::Button* button = gameObject().getComponent<rb::Button>())
        button->interactable = isEnable;
    setActive(lockImage, !isEnable);
    setActive(_stars, isEnable);
    const rb::Transform& t = transform();
    if (t.childCount() == 0) return;
    rb::GameObject& last = t.child(t.childCount() - 1)->gameObject();
    if (last.name() == "Name") last.setActive(isEnable);
}
