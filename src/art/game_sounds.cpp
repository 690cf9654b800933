#include "art/game_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <tuple>

#include "art/synth.h"

namespace rb {

namespace {

using art::constant;
using art::glide;
using art::hit;
using art::Synth;

AudioClip clip(const char* name, std::vector<float> samples) {
    AudioClip c;
    c.name = name;
    c.sampleRate = art::kSampleRate;
    c.samples = std::move(samples);
    return c;
}

// A wet pop with a few droplets after it.
std::vector<float> fruit() {
    Synth s(0.38f);
    s.tone(0, 0.12f, glide(520, 140, 0.08f), hit(0.002f, 0.035f, 0.9f));
    s.noise(0, 0.2f, glide(2600, 900, 0.15f), 1.2f, hit(0.001f, 0.04f, 1.6f), 11);
    s.noise(0.01f, 0.3f, constant(450), 0.8f, hit(0.005f, 0.07f, 0.8f), 12);
    for (const auto& [at, from] : {std::pair{0.07f, 900.0f}, {0.12f, 1250.0f}, {0.19f, 1050.0f}})
        s.tone(at, 0.05f, glide(from, from * 1.9f, 0.03f), hit(0.002f, 0.012f, 0.3f));
    return s.finish();
}

// A dull body thud.
std::vector<float> ragdollHit() {
    Synth s(0.32f);
    s.tone(0, 0.3f, glide(130, 48, 0.12f), hit(0.003f, 0.08f, 1.0f));
    s.rumble(0, 0.2f, glide(900, 200, 0.08f), hit(0.001f, 0.035f, 2.5f), 21);
    return s.finish(0.85f);
}

// The string's twang and the arrow's whoosh.
std::vector<float> shoot() {
    Synth s(0.5f);
    s.pluck(0, 0.45f, 98, 0.02f, 0.7f, 31);
    s.tone(0, 0.3f, glide(196, 180, 0.2f), hit(0.002f, 0.07f, 0.25f));
    s.noise(
        0.01f, 0.35f,
        [](float t) { return 700 + 3500 * std::sin(std::min(t / 0.3f, 1.0f) * 3.14159f); }, 2.0f,
        [](float t) { return 0.9f * std::sin(std::min(t / 0.32f, 1.0f) * 3.14159f); }, 32);
    return s.finish(0.8f);
}

// A blade biting into wood: a click and a short woody knock.
std::vector<float> objectHit() {
    Synth s(0.26f);
    s.noise(0, 0.03f, constant(4500), 1.0f, hit(0.0005f, 0.006f, 2.0f), 41);
    for (const auto& [hz, decay, gain] :
         {std::tuple{190.0f, 0.06f, 0.8f}, {430, 0.04f, 0.5f}, {980, 0.02f, 0.35f}})
        s.tone(0, 0.25f, constant(hz), hit(0.001f, decay, gain));
    s.tone(0, 0.2f, glide(110, 70, 0.05f), hit(0.002f, 0.05f, 0.6f));
    return s.finish(0.85f);
}

// A noise burst that darkens as it fades, over a low rumble.
std::vector<float> explosion() {
    Synth s(1.5f);
    s.rumble(0, 1.5f, glide(4000, 160, 0.9f), hit(0.004f, 0.35f, 3.0f), 51);
    s.rumble(0, 1.5f, constant(120), hit(0.01f, 0.6f, 6.0f), 52);
    s.tone(0, 1.2f, glide(70, 32, 0.8f), hit(0.005f, 0.35f, 0.7f));
    s.noise(0, 0.08f, constant(2000), 0.7f, hit(0.0005f, 0.02f, 1.5f), 53);
    return s.finish(0.95f, 2, 60);
}

std::vector<float> click() {
    Synth s(0.07f);
    s.noise(0, 0.01f, constant(3000), 1.0f, hit(0.0003f, 0.002f, 1.0f), 61);
    s.tone(0, 0.06f, glide(1900, 1500, 0.03f), hit(0.001f, 0.012f, 0.8f));
    return s.finish(0.7f, 1, 8);
}

// A rising run of bell tones with a shimmer on top.
std::vector<float> star() {
    Synth s(1.1f);
    const std::vector<std::pair<float, float>> partials{
        {1, 1}, {2.0f, 0.35f}, {2.76f, 0.2f}, {5.4f, 0.08f}};
    const float notes[] = {1046.5f, 1318.5f, 1568.0f, 2093.0f};
    for (int i = 0; i < 4; ++i) s.bell(i * 0.07f, 0.9f, notes[i], partials, 0.28f, 0.5f);
    s.noise(
        0.2f, 0.8f, constant(7000), 3.0f,
        [](float t) { return 0.25f * std::exp(-t / 0.3f) * (0.6f + 0.4f * std::sin(t * 90)); }, 71);
    return s.finish(0.8f, 2, 40);
}

// The two-note coin ding.
std::vector<float> coin() {
    Synth s(0.45f);
    const auto square = [&](float start, float length, float hz, float gain, float decay) {
        // A soft square: odd harmonics, falling.
        for (const int k : {1, 3, 5, 7})
            s.tone(start, length, constant(hz * k), hit(0.002f, decay, gain / k));
    };
    square(0, 0.08f, 987.8f, 0.5f, 0.2f);
    square(0.075f, 0.37f, 1318.5f, 0.5f, 0.12f);
    return s.finish(0.75f, 2, 30);
}

// An arrow biting into a wall or platform: a sharp tick and a dull knock.
std::vector<float> arrowWall() {
    Synth s(0.22f);
    s.noise(0, 0.025f, constant(5200), 1.2f, hit(0.0005f, 0.005f, 2.2f), 81);
    s.tone(0, 0.2f, glide(240, 150, 0.04f), hit(0.001f, 0.04f, 0.9f));
    s.rumble(0, 0.12f, constant(700), hit(0.001f, 0.02f, 1.2f), 82);
    return s.finish(0.8f);
}

// Into wood: the knock rings, hollow.
std::vector<float> arrowWood() {
    Synth s(0.3f);
    s.noise(0, 0.02f, constant(3800), 1.0f, hit(0.0005f, 0.005f, 1.6f), 83);
    for (const auto& [hz, decay, gain] :
         {std::tuple{310.0f, 0.07f, 0.8f}, {620, 0.04f, 0.35f}, {1240, 0.02f, 0.2f}})
        s.tone(0, 0.28f, constant(hz), hit(0.001f, decay, gain));
    return s.finish(0.8f);
}

// Into the ground: a soft, low thud with grit.
std::vector<float> arrowGround() {
    Synth s(0.25f);
    s.rumble(0, 0.2f, glide(1400, 260, 0.06f), hit(0.001f, 0.04f, 2.2f), 84);
    s.tone(0, 0.2f, glide(110, 60, 0.06f), hit(0.002f, 0.05f, 0.7f));
    return s.finish(0.7f);
}

// Off stone: a bright clink.
std::vector<float> arrowStone() {
    Synth s(0.3f);
    const std::vector<std::pair<float, float>> partials{{1, 1}, {2.4f, 0.5f}, {3.9f, 0.3f}};
    s.bell(0, 0.28f, 1850, partials, 0.05f, 0.6f);
    s.noise(0, 0.02f, constant(6000), 1.0f, hit(0.0005f, 0.004f, 1.4f), 85);
    return s.finish(0.75f);
}

// Each act's key, tempo and tune; a pentatonic melody over plucked chords.
struct ActTune {
    float root;  // Hz of the key's tonic
    float bpm;
    int chords[4];  // scale degrees of the four bars' roots
    std::uint32_t seed;
};
constexpr ActTune kTunes[] = {
    {261.6f, 104, {0, 4, 5, 3}, 101},  // meadow: C, bright
    {220.0f, 96, {0, 5, 3, 4}, 102},   // autumn: A, softer
    {246.9f, 100, {0, 3, 4, 0}, 103},  // desert: B
    {293.7f, 92, {0, 5, 3, 4}, 104},   // snow: D, slow
    {196.0f, 88, {0, 3, 5, 4}, 105},   // night: G, low and slow
    {233.1f, 112, {0, 4, 3, 4}, 106},  // volcano: B flat, driving
};

float degreeHz(float root, int degree) {
    // Major scale steps in semitones.
    constexpr int kSteps[7] = {0, 2, 4, 5, 7, 9, 11};
    const int octave = degree / 7, step = kSteps[degree % 7];
    return root * std::pow(2.0f, octave + step / 12.0f);
}

}  // namespace

AudioClip actMusic(int act) {
    const ActTune& tune = kTunes[std::clamp(act, 1, 6) - 1];
    const float beat = 60.0f / tune.bpm;
    const int bars = 4;
    Synth s(bars * 4 * beat);
    std::uint32_t seed = tune.seed;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    // Pentatonic degrees: no semitone clashes over any of the chords.
    constexpr int kMelody[] = {0, 1, 2, 4, 5, 7, 8, 9};
    const std::vector<std::pair<float, float>> partials{{1, 1}, {2.0f, 0.25f}, {3.0f, 0.08f}};
    for (int bar = 0; bar < bars; ++bar) {
        const float at = bar * 4 * beat;
        const int chord = tune.chords[bar];
        // Bass on each beat, the chord plucked on beats 1 and 3.
        for (int b = 0; b < 4; ++b)
            s.pluck(at + b * beat, beat * 0.95f, degreeHz(tune.root / 4, chord), 0.05f, 0.5f,
                    next());
        for (const int b : {0, 2})
            for (const int third : {0, 2, 4})
                s.pluck(at + b * beat + third * 0.012f, beat * 1.9f,
                        degreeHz(tune.root / 2, chord + third), 0.08f, 0.18f, next());
        // A melody of eighths and rests.
        for (int e = 0; e < 8; ++e) {
            if (next() % 3 == 0) continue;
            const int degree = kMelody[next() % std::size(kMelody)];
            s.bell(at + e * beat / 2, beat * 0.9f, degreeHz(tune.root, degree), partials, 0.25f,
                   0.22f);
        }
    }
    AudioClip c;
    c.name = "MusicAct" + std::to_string(std::clamp(act, 1, 6));
    c.sampleRate = art::kSampleRate;
    // Quiet under the sounds; the ends fade so the loop does not click.
    c.samples = s.finish(0.35f, 5, 60);
    return c;
}

void registerGameSounds(SoundLibrary& library) {
    library.add(clip("FruitSound", fruit()));
    library.add(clip("RagdollHitSound", ragdollHit()));
    library.add(clip("ShootSound", shoot()));
    library.add(clip("ObjectHitSound", objectHit()));
    library.add(clip("ExplosionSound", explosion()));
    library.add(clip("ClickSound", click()));
    library.add(clip("StarSound", star()));
    library.add(clip("CoinSound", coin()));
    library.add(clip("ArrowWallSound", arrowWall()));
    library.add(clip("ArrowWoodSound", arrowWood()));
    library.add(clip("ArrowGroundSound", arrowGround()));
    library.add(clip("ArrowStoneSound", arrowStone()));
}

std::shared_ptr<const AudioClip> sharedActMusic(int act) {
    SoundLibrary& library = SoundLibrary::shared();
    const std::string name = "MusicAct" + std::to_string(act);
    if (auto clip = library.find(name)) return clip;
    library.add(actMusic(act));
    return library.find(name);
}

}  // namespace rb
