#pragma once
// Building blocks for synthesized sounds: a sample buffer with tones, noise,
// filters and envelopes. Noise is seeded, so every clip is the same on every run.
#include <cstdint>
#include <functional>
#include <vector>

namespace rb::art {

constexpr int kSampleRate = 44100;

class Synth {
public:
    explicit Synth(float seconds)
        : samples_(static_cast<std::size_t>(seconds * kSampleRate), 0.0f) {}

    std::vector<float>& samples() { return samples_; }
    float seconds() const { return float(samples_.size()) / kSampleRate; }

    // A curve over time in seconds: a frequency in Hz, a gain, a cutoff.
    using Curve = std::function<float(float t)>;

    // Adds a sine whose frequency and gain follow curves, starting at `start`.
    void tone(float start, float length, const Curve& hz, const Curve& gain);
    // Adds a tone with partials (frequency ratios and their weights), for bells.
    void bell(float start, float length, float hz,
              const std::vector<std::pair<float, float>>& partials, float decay, float gain);
    // Adds white noise through a two-pole band-pass whose centre follows `hz`.
    void noise(float start, float length, const Curve& hz, float q, const Curve& gain,
               std::uint32_t seed);
    // Adds noise through a one-pole low-pass whose cutoff follows `hz`.
    void rumble(float start, float length, const Curve& hz, const Curve& gain, std::uint32_t seed);
    // Adds a plucked string (Karplus-Strong) at `hz`, fading by `decay` per second.
    void pluck(float start, float length, float hz, float decay, float gain, std::uint32_t seed);

    // Scales to the given peak, softens the first and last milliseconds, and
    // returns the samples.
    std::vector<float> finish(float peak = 0.9f, float fadeInMs = 3, float fadeOutMs = 15);

private:
    std::vector<float> samples_;
};

// Envelope shapes: a quick linear attack then an exponential fall.
Synth::Curve hit(float attack, float decay, float gain = 1);
// Constant value.
Synth::Curve constant(float v);
// Exponential glide from a to b over `time` seconds, then b.
Synth::Curve glide(float a, float b, float time);

}  // namespace rb::art
