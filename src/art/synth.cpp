/*
 * Each voice adds its samples onto one shared buffer, so voices overlap by plain summing and the
 * total may pass 1 until finish scales it. Curves are read once per sample, with time counted from
 * the voice's own start and not from the clip's. What runs past the end of the buffer is dropped,
 * but only that end is checked, so a start must not be negative. finish moves the buffer out and
 * therefore comes last.
 */
#include "art/synth.h"

#include <algorithm>
#include <cmath>

#include "art/noise.h"
#include "platform/core/math.h"

namespace rb::art {

namespace {

int index(float t) {
    return static_cast<int>(std::lround(t * kSampleRate));
}

// Every voice fades out over its last 5 ms, so that cutting one short does not click.
float tail(int i, int n) {
    // Whole-number division gives 220 samples; 110 samples before the end the factor is 0.5.
    constexpr int kRelease = kSampleRate / 200;
    return std::min(1.0f, float(n - i) / kRelease);
}

}  // namespace

void Synth::tone(float start, float length, const Curve& hz, const Curve& gain) {
    const int i0 = index(start), n = index(length);
    double phase = 0;
    for (int i = 0; i < n && i0 + i < static_cast<int>(samples_.size()); ++i) {
        const float t = float(i) / kSampleRate;
        // Summing the phase step by step keeps the wave unbroken while hz changes; sin(2 * pi * hz
        // * t) would jump.
        phase += 2 * kPi * hz(t) / kSampleRate;
        samples_[i0 + i] += static_cast<float>(std::sin(phase)) * gain(t) * tail(i, n);
    }
}

void Synth::bell(float start, float length, float hz,
                 const std::vector<std::pair<float, float>>& partials, float decay, float gain) {
    for (const auto& [ratio, weight] : partials) {
        // Higher partials die sooner, as in a struck bar.
        const float d = decay / std::sqrt(ratio);
        // A ratio of 4 sounds at four times hz and falls twice as fast, since d is decay / 2.
        tone(start, length, constant(hz * ratio), hit(0.002f, d, gain * weight));
    }
}

void Synth::noise(float start, float length, const Curve& hz, float q, const Curve& gain,
                  std::uint32_t seed) {
    Random rnd(seed);
    const int i0 = index(start), n = index(length);
    float y1 = 0, y2 = 0, x1 = 0, x2 = 0;
    for (int i = 0; i < n && i0 + i < static_cast<int>(samples_.size()); ++i) {
        const float t = float(i) / kSampleRate;
        // Band-pass biquad (constant peak gain), coefficients follow the centre.
        const float w = 2 * kPi * std::clamp(hz(t), 20.0f, kSampleRate * 0.45f) / kSampleRate;
        // A larger q narrows the band; q must not be zero.
        const float alpha = std::sin(w) / (2 * q);
        const float a0 = 1 + alpha;
        const float b0 = alpha / a0, b2 = -alpha / a0, a1 = -2 * std::cos(w) / a0,
                    a2 = (1 - alpha) / a0;
        const float x = rnd.range(-1, 1);
        const float y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        // The older value is overwritten first, so that x2 and y2 receive the previous x1 and y1.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        samples_[i0 + i] += y * gain(t) * tail(i, n);
    }
}

void Synth::rumble(float start, float length, const Curve& hz, const Curve& gain,
                   std::uint32_t seed) {
    Random rnd(seed);
    const int i0 = index(start), n = index(length);
    float y = 0;
    for (int i = 0; i < n && i0 + i < static_cast<int>(samples_.size()); ++i) {
        const float t = float(i) / kSampleRate;
        // The share of the gap to the new noise value closed per sample: a cutoff of 100 Hz gives
        // about 0.014.
        const float k = 1 - std::exp(-2 * kPi * hz(t) / kSampleRate);
        y += k * (rnd.range(-1, 1) - y);
        samples_[i0 + i] += y * gain(t) * tail(i, n);
    }
}

void Synth::pluck(float start, float length, float hz, float decay, float gain,
                  std::uint32_t seed) {
    Random rnd(seed);
    // The pitch is rounded to a whole number of samples: 440 Hz gives 100, which is 441 Hz. At
    // least 2 keeps pos and next apart.
    const int period = std::max(2, static_cast<int>(std::lround(kSampleRate / hz)));
    std::vector<float> line(period);
    for (float& v : line) v = rnd.range(-1, 1);
    const int i0 = index(start), n = index(length);
    // Per-period loss that gives the wanted fade per second.
    const float loss = std::pow(decay, 1.0f / hz);
    int pos = 0;
    for (int i = 0; i < n && i0 + i < static_cast<int>(samples_.size()); ++i) {
        const int next = (pos + 1) % period;
        const float out = line[pos];
        // Averaging neighbours dulls the sound as it rings. Each cell passes here about hz times a
        // second, so loss to the power hz comes to decay.
        line[pos] = 0.5f * (line[pos] + line[next]) * loss;
        pos = next;
        samples_[i0 + i] += out * gain * tail(i, n);
    }
}

std::vector<float> Synth::finish(float peak, float fadeInMs, float fadeOutMs) {
    float top = 0;
    for (const float s : samples_) top = std::max(top, std::fabs(s));
    // A silent clip stays as it is, which avoids dividing by zero.
    if (top > 0)
        for (float& s : samples_) s *= peak / top;
    // Clamped to the clip's length, so a fade longer than the clip stays inside the buffer.
    const int in = std::min<int>(index(fadeInMs / 1000), samples_.size());
    const int out = std::min<int>(index(fadeOutMs / 1000), samples_.size());
    for (int i = 0; i < in; ++i) samples_[i] *= float(i) / in;
    for (int i = 0; i < out; ++i) samples_[samples_.size() - 1 - i] *= float(i) / out;
    return std::move(samples_);
}

Synth::Curve hit(float attack, float decay, float gain) {
    return [=](float t) {
        if (t < attack) return gain * t / attack;
        return gain * std::exp(-(t - attack) / decay);
    };
}

Synth::Curve constant(float v) {
    return [=](float) { return v; };
}

Synth::Curve glide(float a, float b, float time) {
    // Equal times give equal ratios: from 400 to 100, halfway is 200. Both ends must be above
    // zero.
    return [=](float t) { return t >= time ? b : a * std::pow(b / a, t / time); };
}

}  // namespace rb::art
