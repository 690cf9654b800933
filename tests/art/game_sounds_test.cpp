// The synthesized clips: present, in range, and without clicks at their ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "art/game_sounds.h"

namespace rb {
namespace {

// The tests look clips up by these exact strings, so a clip newly registered in registerGameSounds
// stays unchecked until its name is added here.
const char* const kSounds[] = {"FruitSound",     "RagdollHitSound",  "ShootSound",
                               "ObjectHitSound", "ExplosionSound",   "ClickSound",
                               "StarSound",      "CoinSound",        "ArrowWallSound",
                               "ArrowWoodSound", "ArrowGroundSound", "ArrowStoneSound"};

TEST(GameSounds, EveryClipIsShortLoudEnoughAndInRange) {
    SoundLibrary lib;
    registerGameSounds(lib);
    for (const char* name : kSounds) {
        const auto clip = lib.find(name);
        // A fatal check, because the lines below dereference the clip; one missing name ends the
        // whole test.
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->name, name);
        EXPECT_EQ(clip->sampleRate, 44100) << name;
        // At 44100 samples a second, 0.03 s is 1323 samples.
        EXPECT_GT(clip->seconds(), 0.03f) << name;
        EXPECT_LT(clip->seconds(), 3.0f) << name;
        float peak = 0;
        for (const float s : clip->samples) {
            // Tested before the peak is updated because std::max(peak, NaN) returns peak, so a NaN
            // would otherwise pass unnoticed.
            ASSERT_TRUE(std::isfinite(s)) << name;
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_LE(peak, 1.0f) << name;
        EXPECT_GT(peak, 0.3f) << name;
    }
}

TEST(GameSounds, ClipsStartAndEndNearSilence) {
    SoundLibrary lib;
    registerGameSounds(lib);
    for (const char* name : kSounds) {
        const auto& s = lib.find(name)->samples;
        // Guards front() and back(), and keeps s.size() - 1 - i below from wrapping round.
        ASSERT_GT(s.size(), 100u);
        EXPECT_LT(std::fabs(s.front()), 0.01f) << name;
        EXPECT_LT(std::fabs(s.back()), 0.01f) << name;
        // And they ramp: the first and last half millisecond stay well below full scale.
        for (size_t i = 0; i < 22; ++i) {
            // 22 samples at 44100 Hz last 0.499 ms.
            EXPECT_LT(std::fabs(s[i]), 0.25f) << name << " sample " << i;
            EXPECT_LT(std::fabs(s[s.size() - 1 - i]), 0.25f) << name << " sample -" << i;
        }
    }
}

TEST(GameSounds, SynthesisIsDeterministic) {
    SoundLibrary a, b;
    registerGameSounds(a);
    // Filling a second library in the same process exposes state carried over from the first run,
    // such as a random generator that is not reseeded. The samples are compared exactly, with no
    // tolerance.
    registerGameSounds(b);
    for (const char* name : kSounds)
        EXPECT_TRUE(a.find(name)->samples == b.find(name)->samples) << name;
}

// Music loops: one per act, different from each other, quiet, ending as
// softly as they start so the loop does not click.
TEST(GameSounds, ActMusicLoopsAreDistinctAndSoft) {
    std::vector<AudioClip> acts;
    for (int act = 1; act <= 6; ++act) acts.push_back(actMusic(act));
    for (size_t i = 0; i < acts.size(); ++i) {
        const AudioClip& m = acts[i];
        // Acts count from 1 and the vector from 0, so acts[0] must be MusicAct1.
        EXPECT_EQ(m.name, "MusicAct" + std::to_string(i + 1));
        EXPECT_GT(m.seconds(), 6.0f) << m.name;
        EXPECT_LT(m.seconds(), 15.0f) << m.name;
        float peak = 0;
        for (const float v : m.samples) peak = std::max(peak, std::fabs(v));
        EXPECT_LE(peak, 0.36f) << m.name;
        EXPECT_GT(peak, 0.2f) << m.name;
        EXPECT_LT(std::fabs(m.samples.front()), 0.01f) << m.name;
        EXPECT_LT(std::fabs(m.samples.back()), 0.01f) << m.name;
        // Each loop is compared with its predecessor; the first has none.
        if (i > 0) {
            EXPECT_FALSE(m.samples == acts[i - 1].samples) << m.name;
        }
    }
    // An act number past the last falls back to the sixth loop.
    EXPECT_EQ(actMusic(9).name, "MusicAct6");
}

}  // namespace
}  // namespace rb
