/*
 * Sets the strip's scroll position from the star total on each enable.
 */
#include "progress/acts/SwitchAct.h"

#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/game_object.h"

void SwitchAct::reflect(rb::Fields& f) {
    f("_scrollRect", _scrollRect);
}

void SwitchAct::onEnabled() {
    if (rb::ScrollView* strip = _scrollRect.get())
        strip->setHorizontalNormalizedPosition(StartingPosition(keys::Star.get()));
}

float SwitchAct::StartingPosition(int s) {
    // The factors multiply: 30 stars give 0.2, 60 give 0.4, and 100 give 0.2 * 3 * 2 = 1.2.
    float f = s < 150 ? 0.2f : 1.0f;
    if (s >= 120) f *= 4;
    if (s >= 90) f *= 3;
    if (s < 20) return 0;
    return s < 55 ? f : 2 * f;
}
