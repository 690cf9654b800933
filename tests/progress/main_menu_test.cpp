// The main menu's ways out: leaving the game, and a loading screen whose
// scene does not exist.
#include "game/game_fixture.h"
#include "progress/menus/Loading.h"
#include "progress/menus/MainMenu.h"

namespace game_test {
namespace {

// Each test starts in the MainMenu scene, drives one component by a direct call or by letting
// simulated time run, and reads the outcome from the runtime: its quit flag, its active scene or
// its log.
class MainMenuTest : public GameTest {
protected:
    void SetUp() override { load("MainMenu"); }
};

TEST_F(MainMenuTest, LeavingAsksTheAppToQuit) {
    MainMenu& menu = object("Menu").addComponent<MainMenu>();
    EXPECT_FALSE(runtime->quitRequested());
    menu.ExitYes();
    EXPECT_TRUE(runtime->quitRequested());
}

TEST_F(MainMenuTest, ALoadingScreenLoadsItsSceneTwoSecondsOnOrGoesBackToTheMenu) {
    struct Case {
        const char* levelLoad;
        const char* scene;
    };
    // "3" and the empty text end in the menu just as an unknown name does: a bare number is not
    // taken as a level.
    for (const Case c : {Case{"Level2", "Level2"}, Case{"Nowhere", "MainMenu"},
                         Case{"3", "MainMenu"}, Case{"", "MainMenu"}}) {
        load("Level1");
        prefs.setString("LevelLoad", c.levelLoad);
        rb::GameObject& screen = object("Loading");
        // Inactive while Loading is added, so its two seconds start at the switch-on: 1.9 s is too
        // early, 2.1 s is past.
        screen.setActive(false);
        screen.addComponent<Loading>();
        screen.setActive(true);
        runFor(1.9f);
        EXPECT_EQ(runtime->activeScene().name(), "Level1") << c.levelLoad;
        runFor(0.2f);
        EXPECT_EQ(runtime->activeScene().name(), c.scene) << c.levelLoad;
    }
    EXPECT_TRUE(logged("Loading: no scene named 'Nowhere'; back to the main menu"));
}

}  // namespace
}  // namespace game_test
