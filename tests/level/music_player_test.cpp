// The level's music: its act's loop while not muted; none in the menu, none
// without a maker (headless runs).
#include "game/game_fixture.h"
#include "game/shared_words.h"
#include "level/MusicPlayer.h"
#include "platform/audio/audio_source.h"

namespace game_test {
namespace {

class MusicTest : public GameTest {
protected:
    MusicTest() {
        // The output and the maker are set for the whole class, not for one player, while `out`
        // and the captured `this` belong to this fixture. The destructor must therefore clear
        // both, or they would point at a dead test.
        rb::AudioSource::setOutput(&out);
        MusicPlayer::setMaker([this](int act) {
            // Counts the clips asked for, so that a test can tell silence from a clip that was
            // made but not played.
            ++made;
            auto clip = std::make_shared<rb::AudioClip>();
            clip->name = "MusicAct" + std::to_string(act);
            return std::shared_ptr<const rb::AudioClip>(clip);
        });
    }
    ~MusicTest() override {
        MusicPlayer::setMaker(nullptr);
        rb::AudioSource::setOutput(nullptr);
    }
    void enter(const std::string& scene) {
        load(scene);
        object("Music").addComponent<MusicPlayer>();
        frame();
    }
    rb::NullAudioOutput out;
    int made = 0;
};

TEST_F(MusicTest, EachActPlaysItsLoopUnlessMuted) {
    enter("Level2");
    EXPECT_EQ(out.looping, "MusicAct1");
    enter("Level12");
    EXPECT_EQ(out.looping, "MusicAct2");
    enter("MainMenu");
    EXPECT_EQ(out.looping, "");

    MusicPlayer::SetOn(false);
    EXPECT_EQ(keys::Music.get(), 0);
    const int before = made;
    enter("Level2");
    EXPECT_EQ(out.looping, "");
    EXPECT_EQ(made, before);  // muted music is not even made
    MusicPlayer::SetOn(true);
    // The player is already in the scene when music is switched back on, and Refresh makes it
    // apply the new setting without another load.
    runtime->findObjectOfType<MusicPlayer>()->Refresh();
    EXPECT_EQ(out.looping, "MusicAct1");

    // Music is on again here, so the silence that follows comes from the absent maker alone.
    MusicPlayer::setMaker(nullptr);
    enter("Level2");
    EXPECT_EQ(out.looping, "");
}

}  // namespace
}  // namespace game_test
