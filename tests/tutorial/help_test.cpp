// The tutorial object: where it switches itself off, what entering its level
// resets, how each level's step function swaps the hints, and the step
// reports.
#include <string>

#include "game/level_fixture.h"
#include "tutorial/Help.h"

namespace game_test {
namespace {

class HelpTest : public LevelTest {
protected:
    // The scene loaded afresh with its tutorial object, three hints (the
    // first shown, the other two hidden, as a designer leaves them), then
    // the level started.
    Help& startTutorial(const std::string& scene, const std::string& levelname) {
        load(scene);
        rb::GameObject& o = object("Tutorial");
        for (int i = 0; i < 3; ++i) {
            hints[i] = &object("Hint" + std::to_string(i + 1), &o.transform());
            hints[i]->setActive(i == 0);
        }
        Help& help = add<Help>(o, [&](Help& h) {
            h.levelname = levelname;
            h.Level1Tutor1 = hints[0];
            h.Level1Tutor2 = hints[1];
            h.Level1Tutor3 = hints[2];
        });
        startEvents = analytics.count("tutorial_level_start_" + scene.substr(5));
        enemy();  // so that the level is not won at once
        gm = &startLevel(scene, row(1, 1, 1));
        return help;
    }
    void shown(bool first, bool second, bool third) const {
        EXPECT_EQ(hints[0]->activeSelf(), first) << "hint 1";
        EXPECT_EQ(hints[1]->activeSelf(), second) << "hint 2";
        EXPECT_EQ(hints[2]->activeSelf(), third) << "hint 3";
    }
    int key(const std::string& name) const { return prefs.getInt(name, 0); }
    void pointer(rb::InputEvent::Kind kind) {
        rb::InputEvent e;
        e.kind = kind;
        e.pos = {900, 500};
        input->queue(e);
        frame();
    }

    GameManager* gm = nullptr;
    rb::GameObject* hints[3] = {};
    int startEvents = 0;  // tutorial start events sent once the tutorial was enabled
};

TEST_F(HelpTest, InAnotherLevelItSwitchesItselfOffAndTouchesNothing) {
    prefs.setInt("Level1Tutor2", 2);
    Help& help = startTutorial("Level2", "Level1");
    frames(3);
    EXPECT_FALSE(help.gameObject().activeSelf());
    EXPECT_EQ(key("Level1Tutor2"), 2);
    EXPECT_FALSE(prefs.has("Level1Tutor1"));
    EXPECT_EQ(analytics.count("tutorial_level_start_1"), 0);
    EXPECT_EQ(analytics.count("tutorial_level_tuthide_1_Step_1"), 0);
}

TEST_F(HelpTest, EnteringItsLevelResetsItsThreeStepsAndReportsTheStart) {
    for (const char* level : {"Level1", "Level3", "Level7", "Level18"}) {
        SCOPED_TRACE(level);
        const std::string s = level;
        for (const char* k : {"Tutor1", "Tutor2", "Tutor3"}) prefs.setInt(s + k, 2);
        startTutorial(level, level);
        for (const char* k : {"Tutor1", "Tutor2", "Tutor3"}) EXPECT_EQ(key(s + k), 0) << k;
        // Sent by the tutorial; the level state asks again, and the flag keeps it once.
        EXPECT_EQ(startEvents, 1);
        EXPECT_EQ(analytics.count("tutorial_level_start_" + s.substr(5)), 1);
        EXPECT_EQ(prefs.getInt("HelpStartLevel" + s.substr(5), 0), 1);
    }
}

TEST_F(HelpTest, EachStepFunctionSwapsItsHintsAndMarksTheStepDone) {
    struct Case {
        const char* level;
        const char* key;
        bool before[3];  // hints shown when the key turns 1
        bool after[3];
    };
    const Case cases[] = {
        {"Level3", "Level3Tutor2", {true, false, false}, {false, true, false}},
        {"Level7", "Level7Tutor2", {true, false, false}, {false, true, true}},
        {"Level7", "Level7Tutor3", {false, true, true}, {false, false, false}},
        {"Level1", "Level1Tutor3", {true, false, true}, {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + c.key);
        Help& help = startTutorial(c.level, c.level);
        for (int i = 0; i < 3; ++i) hints[i]->setActive(c.before[i]);
        frame();
        prefs.setInt(c.key, 1);
        frame();
        shown(c.after[0], c.after[1], c.after[2]);
        EXPECT_EQ(key(c.key), 2);
        EXPECT_TRUE(help.gameObject().activeSelf());
        // Done steps stay done: the hints are not brought back.
        for (int i = 0; i < 3; ++i) hints[i]->setActive(c.before[i]);
        frames(2);
        shown(c.before[0], c.before[1], c.before[2]);
        EXPECT_EQ(key(c.key), 2);
    }
}

TEST_F(HelpTest, Level18ClosesOnceAnArrowWasFired) {
    Help& help = startTutorial("Level18", "Level18");
    frames(2);
    EXPECT_TRUE(help.gameObject().activeSelf());
    prefs.setInt("Level18Tutor1", 1);
    frame();
    EXPECT_FALSE(help.gameObject().activeSelf());
    EXPECT_EQ(key("Level18Tutor1"), 2);
    EXPECT_EQ(analytics.count("tutorial_level_tuthide_18_Step_2"), 1);
}

TEST_F(HelpTest, Level1HintTwoStaysWhileTheFingerIsDownAndGoesWhenItLifts) {
    startTutorial("Level1", "Level1");
    frame();
    pointer(rb::InputEvent::Kind::PointerDown);
    // The aiming controller reports the dots on screen while the drag goes on.
    prefs.setInt("Level1Tutor2", 1);
    for (int i = 0; i < 5; ++i) {
        pointer(rb::InputEvent::Kind::PointerMove);
        shown(false, true, false);
        EXPECT_EQ(key("Level1Tutor2"), 1);
    }
    pointer(rb::InputEvent::Kind::PointerUp);
    shown(false, false, false);
    EXPECT_EQ(key("Level1Tutor2"), 2);
    EXPECT_EQ(analytics.count("tutorial_level_tuthide_1_Step_2"), 1);
}

TEST_F(HelpTest, AWinOrALossSwitchesTheTutorialOffAfterThatFramesStep) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        Help& help = startTutorial("Level3", "Level3");
        frame();
        (won ? gm->gamewin : gm->GameOver) = true;
        prefs.setInt("Level3Tutor2", 1);
        frame();
        EXPECT_FALSE(help.gameObject().activeSelf());
        EXPECT_EQ(key("Level3Tutor2"), 2);
        shown(false, true, false);
    }
}

TEST_F(HelpTest, EachStepIsReportedOnceWithTheSecondsSinceTheLastReport) {
    Help& help = startTutorial("Level1", "Level1");
    frame();
    EXPECT_EQ(analytics.count("tutorial_level_tuthide_1_Step_1"), 1);
    EXPECT_TRUE(help.isOneOpen[0]);
    runFor(3.05f);
    EXPECT_EQ(help.secTimer, 3);
    prefs.setInt("Level1Tutor3", 1);
    frame();
    EXPECT_EQ(analytics.count("tutorial_level_tuthide_1_Step_3"), 1);
    EXPECT_EQ(help.secTimer, 0);
    EXPECT_EQ(prefs.getInt("HelpTuthideLevel1_Step_3", 0), 1);
    EXPECT_EQ(analytics.count("tutorial_level_tuthide_1_Step_2"), 0);
    frames(60);
    EXPECT_EQ(analytics.count("tutorial_level_tuthide_1_Step_1"), 1);
    EXPECT_EQ(analytics.count("tutorial_level_tuthide_1_Step_3"), 1);

    // The events are once per device: a second visit reports nothing again.
    Help& again = startTutorial("Level1", "Level1");
    prefs.setInt("Level1Tutor3", 1);
    frame();
    EXPECT_TRUE(again.isOneOpen[2]);
    EXPECT_EQ(analytics.count("tutorial_level_tuthide_1_Step_1"), 1);
    EXPECT_EQ(analytics.count("tutorial_level_tuthide_1_Step_3"), 1);
}

}  // namespace
}  // namespace game_test
