#pragma once
// The level's background music: the loop of its act, while the player has
// not muted it. Music is made on first use by a maker the app gives; runs
// without one (the tests, the solver) play none.
#include <functional>
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/behaviour.h"

class MusicPlayer : public rb::Behaviour {
public:
    using Maker = std::function<std::shared_ptr<const rb::AudioClip>(int act)>;

    const char* typeName() const override { return "MusicPlayer"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override { Refresh(); }

    float volume = 0.6f;

    // Starts or stops the music by the stored choice.
    void Refresh();
    // Whether music is on ("Music" in the store).
    static bool On();
    static void SetOn(bool on);
    static void setMaker(Maker maker);
};
