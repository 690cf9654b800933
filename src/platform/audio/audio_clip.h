#pragma once
// A sound as samples: mono, 32-bit float, -1..1.
#include <string>
#include <vector>

namespace rb {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;
    float seconds() const { return sampleRate ? float(samples.size()) / sampleRate : 0; }
};

// Where clips are played. The window build plays them through SDL2_mixer;
// headless runs use NullAudioOutput.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void play(const AudioClip& clip, float volume) = 0;
    // One clip repeated until stopped (background music); starting the clip
    // that already loops only sets its volume. Outputs without music ignore it.
    virtual void playLoop(const AudioClip&, float) {}
    virtual void stopLoop() {}
};

class NullAudioOutput final : public AudioOutput {
public:
    void play(const AudioClip&, float) override { ++played; }
    void playLoop(const AudioClip& clip, float) override { looping = clip.name; }
    void stopLoop() override { looping.clear(); }
    int played = 0;
    std::string looping;  // the clip that would loop, or empty
};

}  // namespace rb
