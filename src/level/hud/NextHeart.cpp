/*
 * Shows both texts only while the stored heart count is zero or below, and works out the wait from
 * the stored stamp and the device time.
 */
#include "level/hud/NextHeart.h"

#include <string>

#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "progress/free_heart_clock.h"

void NextHeart::reflect(rb::Fields& f) {
    f("zeroText", zeroText);
    f("timerText", timerText);
}

void NextHeart::Refresh() {
    const bool none = keys::Health.get() <= 0;
    // Runs every frame, so setActive is called only on a text whose state has to change.
    for (const rb::Ref<rb::Text>* label : {&zeroText, &timerText})
        if (rb::Text* t = label->get(); t && t->gameObject().activeSelf() != none)
            t->gameObject().setActive(none);
    if (!none) return;
    if (rb::Text* zero = zeroText.get()) zero->text = "0";
    rb::Text* timer = timerText.get();
    if (!timer) return;
    const int minutes = minutesToFreeHeart(storedFreeHeartStamp(), rb::runtime().deviceTime());
    // The stored number and the text change together, so hiding and showing the label again needs
    // no rewrite.
    if (minutes == shownMinutes_) return;
    shownMinutes_ = minutes;
    timer->text = minutes > 0 ? "next heart in " + std::to_string(minutes) + " min"
                              : "a free heart waits in the menu";
}
