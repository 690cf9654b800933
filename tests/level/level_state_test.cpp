// The level state object: what it does when the level starts, and its one
// per-frame rule.
#include "game/level_fixture.h"

namespace game_test {
namespace {

using LevelStateTest = LevelTest;

// Twelve rows make index 11 the last valid one, so the row is found by the level's own number with
// no offset. Its three values land in the knife, bomb and balloon counters, in that order.
TEST_F(LevelStateTest, LevelStartLoadsTheRowOfItsBuildIndexAndCountsActiveEnemies) {
    load("Level11");
    enemy("Enemy1");
    enemy("Enemy2");
    // The third enemy is switched off before the level state is added, so a count of 2 out of 3
    // shows that inactive enemies are left out.
    EnemyScript& asleep = enemy("Enemy3");
    asleep.gameObject().setActive(false);
    rb::GameObject& o = object("GameManager");
    table->Levels.resize(12);
    table->Levels[11] = row(0, 0, 3);
    // No frame() stands between this call and the checks, so the counters, the HUD and the sound
    // holder must all be there when add returns.
    GameManager& gm = add<GameManager>(o, [&](GameManager& g) {
        g.levelData = table.get();
        g.UltraOfLevel = 2;
        g.InGameUiPrefab = hudPrefab;
        g.SoundControllerPrefab = soundPrefab;
    });
    EXPECT_EQ(gm.KnifeOfLevel, 0);
    EXPECT_EQ(gm.BombOfLevel, 0);
    EXPECT_EQ(gm.BaloonOfLevel, 3);
    EXPECT_EQ(gm.UltraOfLevel, 2);  // the designer's value; the table has no column for it
    EXPECT_EQ(gm.BadPeopleInScene, 2);
    EXPECT_TRUE(gm.bombs.empty());
    // The HUD and the sound holder are spawned, and the HUD found the level state at once.
    ASSERT_TRUE(runtime->findObjectOfType<InGameUI>());
    EXPECT_EQ(hud().gameManager.get(), &gm);
    EXPECT_TRUE(runtime->findObjectOfType<SoundControl>());
    EXPECT_EQ(analytics.count("level_start_11"), 1);
    EXPECT_EQ(analytics.count("onboarding_level_start_11"), 1);
    EXPECT_EQ(analytics.count("tutorial_level_start_11"), 0);
}

TEST_F(LevelStateTest, BackgroundEntryIsTheActOfTheBuildIndex) {
    struct Case {
        const char* scene;
        const char* picture;
    };
    // The pairs sit on the edges of the acts: 10 still belongs to the first and 11 opens the
    // second. Dividing the plain level number by 10 would put level 10 in the wrong act; (10 - 1)
    // / 10 gives 0 and (11 - 1) / 10 gives 1.
    for (const Case c : {Case{"Level1", "Act1"}, Case{"Level10", "Act1"}, Case{"Level11", "Act2"},
                         Case{"Level20", "Act2"}}) {
        SCOPED_TRACE(c.scene);
        load(c.scene);
        rb::GameObject& bg = object("Background");
        auto& sprite = bg.addComponent<rb::SpriteRenderer>();
        // A tint that differs from white in every channel, alpha included, proves that the level
        // start resets the colour as well as the picture.
        sprite.setColor({0.2f, 0.3f, 0.4f, 0.5f});
        startLevel(c.scene, row(1, 0, 0), [&](GameManager& gm) {
            gm._backgraunds = {rb::Picture("Act1"), rb::Picture("Act2")};
            gm.BgImages = &sprite;
        });
        EXPECT_EQ(sprite.picture.name(), c.picture);
        EXPECT_EQ(sprite.color(), (rb::Color{1, 1, 1, 1}));
    }
}

TEST_F(LevelStateTest, TutorialLevelsReportTheirStartAndAnExistingHudIsReplaced) {
    load("Level18");
    rb::GameObject& old = runtime->instantiate(*hudPrefab);
    // The old HUD is about to be destroyed, so it is watched through a Ref, which then reads as
    // null, where a plain reference would dangle.
    rb::Ref<rb::GameObject> oldRef(old);
    startLevel("Level18", row(2, 0, 0));
    EXPECT_EQ(analytics.count("tutorial_level_start_18"), 1);
    frame();
    EXPECT_FALSE(oldRef.get());
    EXPECT_TRUE(runtime->findObjectOfType<InGameUI>());
}

TEST_F(LevelStateTest, MissingTableRowIsReportedAndLeavesTheCountersAlone) {
    load("Level5");
    // Three rows cover indices 0 to 2, so level 5 has none. The 4 set below must survive, as
    // nothing may be read past the end.
    table->Levels.resize(3);
    rb::GameObject& o = object("GameManager");
    GameManager& gm = add<GameManager>(o, [&](GameManager& g) {
        g.levelData = table.get();
        g.KnifeOfLevel = 4;
    });
    EXPECT_EQ(gm.KnifeOfLevel, 4);
    EXPECT_TRUE(logged("level table has no row 5"));
}

TEST_F(LevelStateTest, EnemyCountBelowZeroReadsZeroFromTheNextFrame) {
    GameManager& gm = startLevel("Level2", row(3, 0, 0));
    // The counter is a plain field, so nothing corrects it on assignment; the per-frame rule turns
    // -2 into 0 during frame().
    gm.BadPeopleInScene = -2;
    frame();
    EXPECT_EQ(gm.BadPeopleInScene, 0);
}

}  // namespace
}  // namespace game_test
