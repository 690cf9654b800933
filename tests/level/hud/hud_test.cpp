// The HUD: shot selection, pause, the level label, and the frame check that
// schedules the win and the loss.
#include "game/level_fixture.h"
#include "game/shared_words.h"

namespace game_test {
namespace {

using HudTest = LevelTest;

// An empty reference counts as inactive, so a false result does not prove that the object exists.
// Only the object's own switch is read, not those of its parents.
bool active(const rb::Ref<rb::GameObject>& o) {
    return o.get() && o->activeSelf();
}

TEST_F(HudTest, CreatedHudShowsThePlayPanelAndHidesTheEndScreens) {
    // The row's numbers are arrows, bombs and balloons, in that order.
    startLevel("Level2", row(3, 0, 0));
    InGameUI& ui = hud();
    EXPECT_TRUE(active(ui.LevelModeHUD));
    EXPECT_FALSE(active(ui.GameOverUi));
    EXPECT_FALSE(active(ui.GameWonUi));
    EXPECT_FALSE(active(ui.PauseUi));
    EXPECT_FALSE(active(ui._shopObject));
}

TEST_F(HudTest, DefaultSelectionIsTheFirstKindWithShots) {
    struct Case {
        const char* scene;
        LevelData row;
        int tutor7;
        bool knife, bomb, baloon;
    };
    // Arrows come before bombs and bombs before balloons: 3, 1, 1 selects the arrow, while 0, 2, 1
    // selects the bomb. With no shots at all nothing is selected.
    const Case cases[] = {
        {"Level2", row(3, 1, 1), 0, true, false, false},
        {"Level4", row(0, 2, 1), 0, false, true, false},
        {"Level5", row(0, 0, 1), 0, false, false, true},
        {"Level6", row(0, 0, 0), 0, false, false, false},
        // The balloon tutorial refuses arrows until balloons were tried.
        {"Level7", row(2, 0, 1), 0, false, false, false},
        {"Level7", row(2, 0, 1), 1, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " tutor " + std::to_string(c.tutor7));
        // Written for every case, so a step stored by an earlier one cannot leak into the next,
        // and before the level starts, so the selection finds it.
        prefs.setInt("Level7Tutor2", c.tutor7);
        load(c.scene);
        GameManager& gm = startLevel(c.scene, c.row);
        frame();
        EXPECT_EQ(gm.IsKnife, c.knife);
        EXPECT_EQ(gm.IsBomb, c.bomb);
        EXPECT_EQ(gm.IsBaloon, c.baloon);
        EXPECT_FALSE(gm.isUltraKnife);
        EXPECT_EQ(active(hud().selectedknife), c.knife);
        EXPECT_EQ(active(hud().selectedbomb), c.bomb);
        EXPECT_EQ(active(hud().selectedbaloon), c.baloon);
    }
}

TEST_F(HudTest, EachButtonSetsOneFlagAndOneHighlight) {
    GameManager& gm = startLevel("Level2", row(3, 1, 1));
    frame();
    InGameUI& ui = hud();
    struct Case {
        void (InGameUI::*button)();
        bool GameManager::*flag;
        rb::Ref<rb::GameObject> InGameUI::*highlight;
    };
    // The level opens with the arrow selected, so the arrow button comes last. That way each press
    // in the list has to change the selection.
    const Case cases[] = {
        {&InGameUI::BombButton, &GameManager::IsBomb, &InGameUI::selectedbomb},
        {&InGameUI::UltraArrowButton, &GameManager::isUltraKnife, &InGameUI::_selectedUltraKnife},
        {&InGameUI::BaloonButton, &GameManager::IsBaloon, &InGameUI::selectedbaloon},
        {&InGameUI::ArrowButton, &GameManager::IsKnife, &InGameUI::selectedknife},
    };
    for (const Case& c : cases) {
        (ui.*c.button)();
        // After each press all four rows are compared with the pressed one. This catches a button
        // that sets its own flag but leaves the previous one standing.
        for (const Case& other : cases) {
            EXPECT_EQ(gm.*other.flag, other.flag == c.flag);
            EXPECT_EQ(active(ui.*other.highlight), other.highlight == c.highlight);
        }
    }
}

TEST_F(HudTest, LossIsScheduledWhenNoArrowsNoBombsAndNoLiveBombRemain) {
    // Balloons alone never keep a level alive.
    GameManager& gm = startLevel("Level2", row(0, 0, 2));
    enemy();
    gm.BadPeopleInScene = 1;
    frame();
    EXPECT_TRUE(PlayerController::isEnd);
    // The line starts with the GameOver flag and ends with the number of enemies left, which shows
    // the state in which the end was decided.
    EXPECT_TRUE(logged("False  0  1"));
    // The two waits enclose the loss delay: nothing after 0.6 seconds, the offer by 0.75.
    runFor(0.6f);
    EXPECT_FALSE(active(hud()._shopObject));
    runFor(0.15f);
    // The loss flow opens with the extra-shot offer.
    EXPECT_TRUE(active(hud()._shopObject));
    EXPECT_FALSE(active(hud().GameWonUi));
}

TEST_F(HudTest, LossWaitsForTheLastLiveBomb) {
    GameManager& gm = startLevel("Level2", row(0, 0, 0));
    gm.BadPeopleInScene = 1;
    rb::GameObject& bomb = object("Bomb");
    gm.bombs.emplace_back(&add<SoundControl>(bomb));  // any behaviour stands for the bomb
    // Longer than the loss delay, so a loss scheduled too early would have shown itself by now.
    runFor(1.0f);
    EXPECT_FALSE(PlayerController::isEnd);
    EXPECT_FALSE(logged("False  0  1"));
    gm.bombs.erase(gm.bombs.begin());  // what a bomb does when it is destroyed
    frame();
    EXPECT_TRUE(PlayerController::isEnd);
    runFor(0.75f);
    EXPECT_TRUE(active(hud()._shopObject));
}

TEST_F(HudTest, WinOpensTheWinScreenOneSecondAfterTheLastEnemy) {
    GameManager& gm = startLevel("Level2", row(2, 0, 0));
    gm.BadPeopleInScene = 1;
    // A few frames with the enemy alive come first, so the win follows from the count dropping to
    // 0 and not from a level that began empty.
    frames(3);
    gm.BadPeopleInScene = 0;
    frame();
    EXPECT_TRUE(PlayerController::isEnd);
    // The screen must still be closed at 0.9 seconds and open at 1.1, which encloses the one
    // second.
    runFor(0.9f);
    EXPECT_FALSE(active(hud().GameWonUi));
    runFor(0.2f);
    EXPECT_TRUE(active(hud().GameWonUi));
    EXPECT_TRUE(gm.gamewin);
}

// The ally hit decides: with no enemy left the win never starts, the loss
// still comes, and an enemy dying during the loss delay does not turn it.
class AllyHitTest : public LevelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AllyHitTest, EndsInTheGameOverScreenWhateverTheEnemies) {
    const bool lastEnemyFirst = GetParam();
    GameManager& gm = startLevel("Level2", row(2, 0, 0));
    gm.BadPeopleInScene = 1;
    frame();
    if (lastEnemyFirst) gm.BadPeopleInScene = 0;
    gm.GameOver = true;
    gm.KnifeOfLevel = 0;
    // With this mark set the extra-shot offer is skipped, and the loss goes straight to the game
    // over screen.
    keys::NoShop.set(1);
    frame();
    EXPECT_TRUE(PlayerController::isEnd);
    EXPECT_TRUE(logged(lastEnemyFirst ? "True  0  0" : "True  0  1"));
    // Matters only where the enemy was still alive: he now dies inside the loss delay. In the
    // other case the count is already 0.
    gm.BadPeopleInScene = 0;
    runFor(0.6f);
    EXPECT_FALSE(active(hud().GameOverUi));
    runFor(0.2f);
    EXPECT_TRUE(active(hud().GameOverUi));
    EXPECT_FALSE(active(hud().GameWonUi));
    EXPECT_FALSE(gm.gamewin);
}

// Runs the test with false and true and names the results: true, the enemy dead before the ally
// was hit, becomes DeadFirst.
INSTANTIATE_TEST_SUITE_P(LastEnemy, AllyHitTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "DeadFirst" : "DiesAfter"; });

TEST_F(HudTest, LastEnemyDyingDuringTheLossDelayTurnsItIntoAWin) {
    GameManager& gm = startLevel("Level2", row(0, 0, 0));
    gm.BadPeopleInScene = 1;
    frame();
    ASSERT_TRUE(PlayerController::isEnd);
    // The enemy dies 0.3 seconds into the loss delay. The win screen is open 0.5 seconds later,
    // sooner than the usual second, so the pending loss itself looks at the enemies again when it
    // fires. Without an ally hit, that turns it into a win.
    runFor(0.3f);
    gm.BadPeopleInScene = 0;
    runFor(0.5f);
    EXPECT_TRUE(active(hud().GameWonUi));
    EXPECT_FALSE(active(hud().GameOverUi));
}

TEST_F(HudTest, CountersAndLevelLabelFollowTheLevelState) {
    GameManager& gm = startLevel("Level12", row(3, 2, 1));
    gm.BadPeopleInScene = 4;
    frame();
    InGameUI& ui = hud();
    EXPECT_EQ(ui.KnifeCount->text, "3");
    EXPECT_EQ(ui.BombCount->text, "2");
    EXPECT_EQ(ui.BaloonCount->text, "1");
    EXPECT_EQ(ui.ScoreText->text, "4");
    EXPECT_EQ(ui.LevelNO->text, "12");
    // The label starts at 1 and loses a sixtieth of what is left in each frame. After 133 frames
    // about 0.107 remains, still above the cut, and after 145 about 0.087, which is cut to 0. A
    // straight fall would be over within a second.
    EXPECT_NEAR(ui.x, 59.0f / 60, 1e-5);
    EXPECT_NEAR(ui.LevelNO->color().a, 59.0f / 60, 1e-5);
    runFor(2.2f);
    EXPECT_GT(ui.x, 0);
    runFor(0.2f);
    EXPECT_EQ(ui.x, 0);  // cut to 0 once below 0.1
}

TEST_F(HudTest, PauseFreezesTheSecondsTimerAndResumeRestoresThePanel) {
    startLevel("Level2", row(3, 0, 0));
    frame();
    InGameUI& ui = hud();
    runFor(2.05f);
    EXPECT_EQ(ui.timeSec, 2);
    ui.PauseButton();
    EXPECT_FALSE(active(ui.LevelModeHUD));
    EXPECT_TRUE(active(ui.PauseUi));
    runFor(3.0f);
    EXPECT_EQ(ui.timeSec, 2);
    ui.Resume();
    EXPECT_TRUE(active(ui.LevelModeHUD));
    EXPECT_FALSE(active(ui.PauseUi));
    // The part of a second gathered before the pause is kept: a little over 2.05 seconds plus 1
    // passes 3, while the 3 paused seconds add nothing.
    runFor(1.0f);
    EXPECT_EQ(ui.timeSec, 3);
}

TEST_F(HudTest, TutorialButtonsStoreTheirStepOnlyInTheirLevel) {
    startLevel("Level3", row(0, 1, 0));
    hud().TutorBomb();
    hud().TutorBaloon();
    EXPECT_EQ(prefs.getInt("Level3Tutor2", 0), 1);
    EXPECT_FALSE(prefs.has("Level7Tutor2"));
    // Both buttons are pressed in both levels, so each also gets pressed in the level where it
    // must store nothing.
    startLevel("Level7", row(0, 0, 1));
    hud().TutorBomb();
    hud().TutorBaloon();
    EXPECT_EQ(prefs.getInt("Level7Tutor2", 0), 1);
}

}  // namespace
}  // namespace game_test
