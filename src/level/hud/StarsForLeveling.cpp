/*
 * Each time the button is enabled, waits briefly, clears the whole row and lights it from the
 * front up to the stored rating.
 */
#include "level/hud/StarsForLeveling.h"

#include <algorithm>

#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"

void StarsForLeveling::reflect(rb::Fields& f) {
    f("_levelName", _levelName);
    f("_standartStars", _standartStars);
}

void StarsForLeveling::onEnabled() {
    ShowStars();
}

rb::Async StarsForLeveling::ShowStars() {
    // By then the act panel has given its buttons their level names.
    co_await rb::WaitMs{10};
    if (destroyed() || gameObject().destroyed()) co_return;
    // Read after the wait, since the object's name may only then be the level's.
    const std::string name = _levelName.size() <= 1 ? gameObject().name() : _levelName;
    for (const auto& star : _standartStars)
        if (rb::UIImage* s = star.get()) s->gameObject().setActive(false);
    const int stars = keys::levelStars(name).get();
    // A rating of 4 on a row of three lights three; zero lights none.
    const int n = std::min(stars, static_cast<int>(_standartStars.size()));
    for (int i = 0; i < n; ++i)
        if (rb::UIImage* s = _standartStars[i].get()) s->gameObject().setActive(true);
}
