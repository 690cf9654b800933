// Sound through SDL2_mixer, on the dummy driver and with no device at all.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include <SDL.h>

#include "platform/sdl/sdl_audio.h"

namespace rb::testing {
namespace {

// A sine at half of full scale. The defaults give 0.05 * 22050 = 1102 samples, the fraction cut
// off.
AudioClip tone(float seconds = 0.05f, int rate = 22050) {
    AudioClip clip;
    clip.name = "tone";
    clip.sampleRate = rate;
    clip.samples.resize(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < clip.samples.size(); ++i)
        clip.samples[i] = 0.5f * std::sin(float(i) * 0.1f);
    return clip;
}

// Sets SDL_AUDIODRIVER for one scope, then puts the old value back. Declare it before the
// SdlAudio, so that the variable is set when SDL chooses a driver; locals go in reverse order, so
// the audio is closed before the variable changes back.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) saved_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        // A variable that was set but empty looks the same as an unset one here, and is removed.
        if (saved_.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
    }

private:
    std::string saved_;
};

TEST(SdlAudioTest, DummyDevicePlaysAndConvertsEachClipOnce) {
    AudioDriver driver("dummy");
    SdlAudio audio;
    ASSERT_TRUE(audio.active());
    const AudioClip clip = tone();
    audio.play(clip, 1.0f);
    audio.play(clip, 0.3f);
    EXPECT_EQ(audio.started(), 2);
    // The two plays differ in volume, so a change of volume alone must not cause a new conversion.
    EXPECT_EQ(audio.conversions(), 1);

    // More plays than channels steal the oldest channel.
    for (int i = 0; i < 40; ++i) audio.play(clip, 0.5f);
    EXPECT_EQ(audio.started(), 42);
}

TEST(SdlAudioTest, MusicKeepsItsChannelWhateverTheSoundsDo) {
    AudioDriver driver("dummy");
    SdlAudio audio;
    ASSERT_TRUE(audio.active());
    const AudioClip music = tone(2.0f);
    const AudioClip hit = tone();
    audio.playLoop(music, 0.5f);
    EXPECT_TRUE(audio.loopPlaying());
    SDL_Delay(5);  // the music is now the oldest thing playing
    for (int i = 0; i < 40; ++i) audio.play(hit, 1.0f);
    EXPECT_TRUE(audio.loopPlaying());
    // Starting the same music again does not restart it.
    audio.playLoop(music, 0.3f);
    // One conversion for the music and one for the hit: neither the 40 plays nor the second
    // playLoop adds any.
    EXPECT_EQ(audio.conversions(), 2);
    audio.stopLoop();
    EXPECT_FALSE(audio.loopPlaying());
}

TEST(SdlAudioTest, ClipChangedInPlaceIsConvertedAgain) {
    AudioDriver driver("dummy");
    SdlAudio audio;
    ASSERT_TRUE(audio.active());
    AudioClip clip = tone();
    audio.play(clip, 1.0f);
    // The same object and name now hold 4410 samples in place of 1102, so a lookup by address or
    // name alone would play the old sound.
    clip.samples = tone(0.2f).samples;
    audio.play(clip, 1.0f);
    EXPECT_EQ(audio.conversions(), 2);
    EXPECT_EQ(audio.started(), 2);
}

TEST(SdlAudioTest, OddClipsAndVolumesAreHarmless) {
    AudioDriver driver("dummy");
    SdlAudio audio;
    ASSERT_TRUE(audio.active());
    AudioClip empty;
    AudioClip noRate = tone();
    noRate.sampleRate = 0;
    AudioClip loud = tone();
    loud.samples[3] = NAN;
    loud.samples[4] = 40.0f;
    loud.samples[5] = -INFINITY;
    audio.play(empty, 1);
    audio.play(noRate, 1);
    audio.play(tone(), 0);
    audio.play(tone(), NAN);
    EXPECT_EQ(audio.started(), 0);
    // Samples that are not finite or lie outside -1 to 1, and a volume above 1, still let the clip
    // start.
    audio.play(loud, 7.0f);
    EXPECT_EQ(audio.started(), 1);
}

TEST(SdlAudioTest, WithoutADeviceItStaysSilent) {
    AudioDriver driver("no-such-driver");
    SdlAudio audio;
    EXPECT_FALSE(audio.active());
    audio.play(tone(), 1.0f);
    EXPECT_EQ(audio.started(), 0);
    // The same call through the base interface; with no device it only has to return.
    AudioOutput& out = audio;
    out.play(tone(), 1.0f);
}

}  // namespace
}  // namespace rb::testing
