// Enemies: counted dead once, faded out by their renderers, tied balloons
// removed, tutorial facts stored.
#include "game/level_fixture.h"

namespace game_test {
namespace {

class EnemyTest : public LevelTest {
protected:
    // An enemy with `parts` body parts, each drawn by one sprite renderer.
    EnemyScript& stickman(rb::GameObject& root, int parts) {
        // Each part adds one renderer, and the number of renderers sets the fade time, so `parts`
        // decides how long the body lasts once killed.
        for (int i = 0; i < parts; ++i) {
            rb::GameObject& part = object("CharPart", &root.transform());
            part.addComponent<rb::SpriteRenderer>().setColor({1, 0, 0, 1});
        }
        // The script goes on last, when the parts and their renderers are already under the root.
        return root.addComponent<EnemyScript>();
    }
};

// A second kill must come after the first has been counted off: only the
// dead-enemy guard keeps it from counting again.
TEST_F(EnemyTest, AnEnemyKilledAgainInALaterFrameIsCountedOnce) {
    GameManager& gm = startLevel("Level2", row(3, 0, 0));
    EnemyScript& e = enemy();
    enemy("Other");
    // Set by hand so that one kill leaves 1; a kill counted twice would show as 0.
    gm.BadPeopleInScene = 2;
    frame();
    EnemyScript::Kill(&e);
    // Two kills before a frame has run still count as one.
    EnemyScript::Kill(&e);
    frame();
    EXPECT_EQ(gm.BadPeopleInScene, 1);
    EXPECT_FALSE(e.forCount);
    EnemyScript::Kill(&e);
    // Checked before the next frame: the late kill must not even ask to be counted.
    EXPECT_FALSE(e.forCount);
    frames(5);
    EXPECT_EQ(gm.BadPeopleInScene, 1);
}

TEST_F(EnemyTest, FadeTimeIsTenSecondsOverTheNumberOfRenderers) {
    struct Case {
        int renderers;
        float seconds;
    };
    // One renderer takes 10 s, or 600 frames; five take 2 s, or 120 frames.
    for (const Case c : {Case{1, 10}, Case{5, 2}}) {
        SCOPED_TRACE(c.renderers);
        startLevel("Level2", row(3, 0, 0));
        rb::GameObject& root = object("Enemy");
        EnemyScript& e = stickman(root, c.renderers);
        EnemyScript::Kill(&e);
        int framesAlive = 0;
        // The body is switched off when its fade ends. The cap of 2000 frames, over 33 s, makes an
        // endless fade fail the check below instead of hanging the run.
        while (root.activeSelf() && framesAlive < 2000) {
            frame();
            ++framesAlive;
        }
        EXPECT_NEAR(framesAlive / 60.0f, c.seconds, 2.0f / 60);
        // Tinting replaced the designer's red with white.
        std::vector<rb::SpriteRenderer*> sprites;
        // The root is inactive by now, so the search has to include inactive objects.
        root.getComponentsInChildren(sprites, true);
        EXPECT_EQ(sprites.front()->color().g, 1);
        EXPECT_LE(sprites.back()->color().a, 0);
        load("Level1");  // leaves the scene before the next case
    }
}

TEST_F(EnemyTest, CleanupStopsAtTheFirstBalloonAlreadyGone) {
    startLevel("Level2", row(3, 0, 0));
    rb::GameObject& root = object("Enemy");
    EnemyScript& e = stickman(root, 5);
    rb::GameObject& popped = object("Baloon1");
    rb::GameObject& tied = object("Baloon2");
    e.connectedbaloons = {&popped, &tied};
    // The destroyed balloon is first in the list, so stopping there leaves the second one
    // untouched.
    runtime->destroy(popped);
    frame();
    EnemyScript::Kill(&e);
    // Five renderers fade in 2 s, so the cleanup has run by 2.1 s.
    runFor(2.1f);
    EXPECT_FALSE(root.activeSelf());
    frame();
    EXPECT_TRUE(rb::Ref<rb::GameObject>(tied).get());
}

TEST_F(EnemyTest, AllTiedBalloonsAreDestroyedWithTheBody) {
    startLevel("Level2", row(3, 0, 0));
    rb::GameObject& root = object("Enemy");
    EnemyScript& e = stickman(root, 5);
    // Held as Refs, which read null once their objects are destroyed.
    rb::Ref<rb::GameObject> a(object("Baloon1")), b(object("Baloon2"));
    e.connectedbaloons = {a, b};
    EnemyScript::Kill(&e);
    runFor(2.2f);
    EXPECT_FALSE(a.get());
    EXPECT_FALSE(b.get());
}

TEST_F(EnemyTest, DeadEnemiesStoreTheTutorialFacts) {
    struct Case {
        const char* scene;
        int tutor7;
        float x;
        const char* key;  // stored as 1, or null for none
    };
    // Level7 facts need Level7Tutor2 at 1, and the side is split just above zero: x 0 is stored as
    // left, 0.1 as right. Level1 stores its own key without that condition.
    const Case cases[] = {
        {"Level7", 1, 0.0f, "Level7Left"}, {"Level7", 1, 0.1f, "Level7Right"},
        {"Level7", 0, 0.1f, nullptr},      {"Level1", 0, 3.0f, "Level1Tutor3"},
        {"Level2", 1, 3.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " x " + std::to_string(c.x));
        // Stored values outlive a scene, so each case clears what the one before may have written.
        prefs.setInt("Level7Right", 0);
        prefs.setInt("Level7Left", 0);
        prefs.setInt("Level1Tutor3", 0);
        prefs.setInt("Level7Tutor2", c.tutor7);
        startLevel(c.scene, row(3, 0, 0));
        EnemyScript& e = enemy("Enemy", {c.x, 0, 0});
        EnemyScript::Kill(&e);
        frame();
        // All three keys are read each time, so a fact stored under a wrong key fails too.
        for (const char* key : {"Level7Right", "Level7Left", "Level1Tutor3"})
            EXPECT_EQ(prefs.getInt(key, 0), c.key && std::string(c.key) == key ? 1 : 0) << key;
        load("Level1");
    }
}

}  // namespace
}  // namespace game_test
