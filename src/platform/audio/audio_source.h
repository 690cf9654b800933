#pragma once
// A sound source on a scene object: plays its clip (by name, from the
// SoundLibrary) through the current audio output.
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace rb {

class AudioSource final : public Component {
public:
    const char* typeName() const override { return "AudioSource"; }
    void reflect(Fields& f) override;

    void play();
    void playOneShot(const std::string& clipName, float volumeScale = 1);
    int timesPlayed() const { return played_; }

    std::string clip;
    float volume = 1;
    bool playOnEnable = false;

    void onEnabled() override;

    // Where sounds go: the window sets its SDL output; headless runs are silent.
    static void setOutput(AudioOutput* output);
    static AudioOutput& output();

private:
    int played_ = 0;
};

void registerAudioComponents(class ComponentTypes& types);

}  // namespace rb
