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
};

class NullAudioOutput final : public AudioOutput {
public:
    void play(const AudioClip&, float) override { ++played; }
    int played = 0;
};

}  // namespace rb
