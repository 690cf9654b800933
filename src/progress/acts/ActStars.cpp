/*
 * Adds up each act's stars whenever the component is enabled, writes the total and locks or
 * unlocks the act's button.
 */
#include "progress/acts/ActStars.h"

#include <string>

#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/game_object.h"

void ActStars::reflect(rb::Fields& f) {
    f("star_texts", star_texts);
    f("buttons", buttons);
}

void ActStars::onEnabled() {
    for (size_t i = 0; i < star_texts.size(); ++i)
        UpdateText(star_texts[i].get(), static_cast<int>(i) + 1);
}

void ActStars::UpdateText(rb::Text* text, int a) {
    int sum = 0;
    // Acts count from 1: with ten levels each, act 2 covers 11 to 20.
    for (int n = scenes::kLevelsPerAct * (a - 1) + 1; n <= scenes::kLevelsPerAct * a; ++n)
        sum += keys::levelStars(scenes::level(n)).get();
    // The list of buttons may be shorter than that of texts.
    if (a - 1 < static_cast<int>(buttons.size()))
        if (rb::Button* b = buttons[a - 1].get()) b->interactable = sum > 0 || a == 1;
    if (text) text->text = std::to_string(sum) + "/40";
}
