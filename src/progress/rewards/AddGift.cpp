/*
 * After a short wait on each enable, compares this gift's day with the stored streak and sets its
 * look; on a match it also adds the gift to the stored hearts, stars and gold.
 */
#include "progress/rewards/AddGift.h"

#include "game/helpers.h"
#include "game/shared_words.h"
#include "platform/core/fields.h"

void AddGift::reflect(rb::Fields& f) {
    f("_day", _day);
    f("_heal", _heal);
    f("_stars", _stars);
    f("_gold", _gold);
    f("_light", _light);
    f("_shadow", _shadow);
}

void AddGift::onEnabled() {
    Add();
}

// By then the menu has moved the streak on.
rb::Async AddGift::Add() {
    co_await rb::WaitMs{10};
    // The object may be destroyed during the wait, so this comes before any field is used.
    if (destroyed() || gameObject().destroyed()) co_return;
    const int streak = keys::Dayily.get();
    if (_day == streak) {
        // Nothing here records the grant, so each enable on the matching day adds it again;
        // MainMenu's ActiveDaily opens the window on a new day and hides it on the same one.
        keys::Health.set(keys::Health.get() + _heal);
        keys::ADSStars.set(keys::ADSStars.get() + _stars);
        keys::Gold.set(keys::Gold.get() + _gold);
        setActive(_light, true);
        setActive(_shadow, false);
    } else if (streak < _day) {
        setActive(_light, false);
        setActive(_shadow, false);
    } else {
        setActive(_light, false);
        setActive(_shadow, true);
    }
}
