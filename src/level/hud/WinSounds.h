#pragma once
// The win screen's sounds: a chime as each star pops in, and a coin as the
// gold it earned is counted in. Each listens to what the screen shows, so the
// rules that fill the screen stay as they are.
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/render/picture.h"
#include "platform/ui/ui_image.h"

class StarPopSound : public rb::Behaviour {
public:
    const char* typeName() const override { return "StarPopSound"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;
    void onUpdate() override;

    std::vector<rb::Ref<rb::UIImage>> stars;  // the star slots
    rb::Picture winStar;                      // what a won slot shows
    rb::Ref<rb::AudioSource> source;
    std::string sound = "StarSound";
    int popsHeard = 0;

private:
    std::vector<bool> shown_;
};

class GoldSound : public rb::Behaviour {
public:
    const char* typeName() const override { return "GoldSound"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;
    void onUpdate() override;

    rb::Ref<rb::AudioSource> source;
    std::string sound = "CoinSound";
    int coinsHeard = 0;

private:
    int gold_ = 0;
};
