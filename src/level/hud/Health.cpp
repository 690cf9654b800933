/*
 * Shows the stored number of hearts as a picture and a label, refreshed on enabling and at every
 * physics step. Each refresh first waits 10 ms and only then reads the store.
 */
#include "level/hud/Health.h"

#include <string>

#include "analytics/QuizAnalytics.h"
#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"

void Health::reflect(rb::Fields& f) {
    f("imageHealth", imageHealth);
    f("textHealth", textHealth);
    f("spriteNullHealth", spriteNullHealth);
    f("_deffaultSprite", _deffaultSprite);
}

void Health::onCreated() {
    // Taken before any refresh can put the empty heart on the image, or the designed picture would
    // be lost.
    if (const rb::UIImage* image = imageHealth.get()) _deffaultSprite = image->picture;
}

void Health::onEnabled() {
    UpdateHealth();
}

// Refreshes overlap, one per step; each reads the store afresh.
void Health::onPhysicsStep() {
    UpdateHealth();
}

rb::Async Health::UpdateHealth() {
    co_await rb::WaitMs{10};
    // The display may have been destroyed during the wait, so this comes before any use of its
    // references.
    if (destroyed() || gameObject().destroyed()) co_return;
    const int hearts = keys::Health.get();
    rb::UIImage* image = imageHealth.get();
    rb::Text* label = textHealth.get();
    const rb::Picture& picture = hearts <= 0 ? spriteNullHealth : _deffaultSprite;
    if (image) {
        image->picture = picture;
        // Both pictures are set, so an earlier override cannot hide the new one.
        image->overridePicture = picture;
    }
    if (hearts <= 0) {
        if (label) label->gameObject().setActive(false);
        QuizAnalytics::LogLowHealth();
    } else if (label) {
        // Undoes the hiding at zero hearts, for when the count rises again.
        label->gameObject().setActive(true);
        label->text = std::to_string(hearts);
    }
}
