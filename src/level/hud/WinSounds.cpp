/*
 * Two listeners that compare the present state with the one kept from the last frame and play a
 * sound on a rise. Each takes its starting state in onEnabled, so what is already there stays
 * quiet.
 */
#include "level/hud/WinSounds.h"

#include "game/shared_words.h"
#include "platform/core/fields.h"

void StarPopSound::reflect(rb::Fields& f) {
    f("stars", stars);
    f("winStar", winStar);
    f("source", source);
    f("sound", sound);
    f("popsHeard", popsHeard);
}

void StarPopSound::onEnabled() {
    shown_.assign(stars.size(), false);
    for (size_t i = 0; i < stars.size(); ++i)
        if (const rb::UIImage* s = stars[i].get()) shown_[i] = s->shownPicture() == winStar;
}

void StarPopSound::onUpdate() {
    // shown_ is sized in onEnabled, so the second bound guards against a star list that has grown
    // since.
    for (size_t i = 0; i < stars.size() && i < shown_.size(); ++i) {
        const rb::UIImage* s = stars[i].get();
        const bool won = s && s->shownPicture() == winStar;
        if (won && !shown_[i]) {
            ++popsHeard;
            if (rb::AudioSource* a = source.get()) a->playOneShot(sound);
        }
        shown_[i] = won;
    }
}

void GoldSound::reflect(rb::Fields& f) {
    f("source", source);
    f("sound", sound);
    f("coinsHeard", coinsHeard);
}

void GoldSound::onEnabled() {
    gold_ = keys::Gold.get();
}

// Gold coming in rings; gold spent is quiet.
void GoldSound::onUpdate() {
    const int gold = keys::Gold.get();
    // Compares whole frames: 10 gold rising to 15 and then 20 within one frame rings once.
    if (gold > gold_) {
        ++coinsHeard;
        if (rb::AudioSource* a = source.get()) a->playOneShot(sound);
    }
    gold_ = gold;
}
