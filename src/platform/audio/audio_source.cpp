/*
 * Sources look up a clip by name and hand it to one output shared by them all. Until setOutput
 * provides one, a silent output takes the calls.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/sound_library.h"
#include "platform/core/component_types.h"
#include "platform/core/fields.h"

namespace rb {

namespace {
AudioOutput* currentOutput = nullptr;
}

void AudioSource::setOutput(AudioOutput* output) {
    // Only the pointer is kept, so the output must outlive its use here; null goes back to
    // silence.
    currentOutput = output;
}

AudioOutput& AudioSource::output() {
    static NullAudioOutput silent;
    return currentOutput ? *currentOutput : silent;
}

void AudioSource::reflect(Fields& f) {
    f("clip", clip);
    f("volume", volume);
    f("playOnEnable", playOnEnable);
    // How often it has played, so that checks can count sounds.
    f("timesPlayed", played_);
}

void AudioSource::onEnabled() {
    if (playOnEnable) play();
}

void AudioSource::play() {
    playOneShot(clip, 1);
}

void AudioSource::playOneShot(const std::string& clipName, float volumeScale) {
    // Counted before the lookup, so a name the library does not know still raises timesPlayed.
    ++played_;
    if (const auto c = SoundLibrary::shared().find(clipName))
        output().play(*c, volume * volumeScale);
}

void registerAudioComponents(ComponentTypes& types) {
    types.add<AudioSource>("AudioSource");
}

}  // namespace rb
