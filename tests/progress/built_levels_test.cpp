// Levels still being built are "coming soon" cards: new play steps over
// them, and the level locks pass over them to the nearest built level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "game/game_registry.h"
#include "platform/core/runtime.h"
#include "platform/prefs/pref_store.h"
#include "progress/built_levels.h"
#include "progress/menus/MainMenu.h"
#include "progress/selection/LevelUnlock.h"

namespace {

// Levels 1..60, where the ones listed are cards.
class BuiltLevelsTest : public ::testing::Test {
protected:
    void build(const std::set<int>& cards) {
        dir = std::filesystem::temp_directory_path() /
              ("rb_built_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir / "scenes");
        std::ofstream list(dir / "build.json");
        list << R"({"scenes": ["MainMenu")";
        for (int n = 1; n <= 60; ++n) {
            list << ", \"Level" << n << '"';
            std::ofstream(dir / "scenes" / ("Level" + std::to_string(n) + ".json"))
                << (cards.count(n)
                        ? R"({"objects": [{"name": "Canvas", "components": [{"type": "ComingSoon"}]}]})"
                        : R"({"objects": [{"name": "Main Camera"}]})");
        }
        list << "]}";
        list.close();
        rb::RuntimeConfig config;
        config.assetsDir = dir.string();
        config.prefs = &prefs;
        runtime = std::make_unique<rb::Runtime>(config);
        runtime->log().echoToStderr = false;
    }
    ~BuiltLevelsTest() override {
        runtime.reset();
        std::filesystem::remove_all(dir);
    }
    void won(std::initializer_list<int> levels) {
        for (int n : levels) prefs.setInt("Level" + std::to_string(n), 1);
    }

    std::filesystem::path dir;
    rb::PrefStore prefs;
    std::unique_ptr<rb::Runtime> runtime;
};

TEST_F(BuiltLevelsTest, TheContentSaysWhichLevelsAreBuilt) {
    build({3, 7});
    EXPECT_TRUE(levelIsBuilt(1));
    EXPECT_FALSE(levelIsBuilt(3));
    EXPECT_FALSE(levelIsBuilt(7));
    EXPECT_TRUE(levelIsBuilt(60));
    EXPECT_FALSE(levelIsBuilt(0));
    EXPECT_FALSE(levelIsBuilt(61));
    EXPECT_EQ(levelNumberOf("Level12"), 12);
    EXPECT_EQ(levelNumberOf("Menu"), 0);
}

TEST_F(BuiltLevelsTest, NewPlayStepsOverWonLevelsAndCards) {
    build({3, 4, 11});
    EXPECT_EQ(MainMenu::NextUnfinishedLevel(), 1);
    won({1, 2});
    EXPECT_EQ(MainMenu::NextUnfinishedLevel(), 5);
    won({5, 6, 7, 8, 9, 10});
    EXPECT_EQ(MainMenu::NextUnfinishedLevel(), 12);
    // A won card does not stop it either, and with nothing left there is none.
    for (int n = 12; n <= 60; ++n) won({n});
    EXPECT_EQ(MainMenu::NextUnfinishedLevel(), 0);
}

TEST_F(BuiltLevelsTest, LocksPassOverCardsToTheNearestBuiltLevel) {
    build({3, 4});
    struct Case {
        int level;
        bool open;
    };
    // Nothing won: only the first level, and the cards after it are locked too.
    for (const Case c : {Case{1, true}, Case{2, false}, Case{3, false}, Case{5, false}})
        EXPECT_EQ(LevelUnlock::IsOpen(c.level), c.open) << c.level;
    won({2});
    for (const Case c : {Case{3, true}, Case{4, true}, Case{5, true}, Case{6, false}})
        EXPECT_EQ(LevelUnlock::IsOpen(c.level), c.open) << c.level;
    // Without cards the rule is the plain one: the level before, or itself won.
    won({9});
    EXPECT_TRUE(LevelUnlock::IsOpen(9));
    EXPECT_TRUE(LevelUnlock::IsOpen(10));
    EXPECT_FALSE(LevelUnlock::IsOpen(8));
}

TEST_F(BuiltLevelsTest, NewPlayOpensTheSelectionWhenTheNextActNeedsMoreStars) {
    build({});
    for (int n = 1; n <= 20; ++n) won({n});
    prefs.setInt("Health", 5);
    prefs.setInt("Star", 45);  // level 21 needs 60
    rb::GameObject& selection = runtime->createObject("LevelSelectionUi");
    selection.setActive(false);
    MainMenu& menu = runtime->createObject("Menu").addComponent<MainMenu>();
    menu.LevelSelectionUi = &selection;
    menu.NewPlayNutton();
    EXPECT_TRUE(selection.activeSelf());
    EXPECT_FALSE(runtime->sceneLoadPending());
    prefs.setInt("Star", 60);
    menu.NewPlayNutton();
    EXPECT_TRUE(runtime->sceneLoadPending());
}

TEST_F(BuiltLevelsTest, AllCardsBeforeALevelLeaveItOpen) {
    build({1, 2});
    EXPECT_TRUE(LevelUnlock::IsOpen(3));
    EXPECT_EQ(MainMenu::NextUnfinishedLevel(), 3);
}

}  // namespace
