// A simulation writes down exactly what it did: its script, replayed as `sim`
// replays it, ends in the same world. Its view of the outcome follows the
// HUD's: a loss is a loss only once it is shown, since a shot still flying
// when the last one is fired may win. Levels 1 and 3 are built around their
// help lines (the rules fix them): following the line wins.
#include "app/solver/level_run.h"

#include <gtest/gtest.h>

#include "app/solver/plan_simulation.h"
#include "app/solver/stored_solution.h"

namespace rb {
namespace {

constexpr int kMoment = kFirstShotDelayFrames;

struct HelpLine {
    const char* level;
    Shot shot;
    const char* selects;  // the click the script needs first, or ""
};

TEST(LevelRunTest, TheScriptItWritesReplaysToTheSameWorld) {
    const HelpLine cases[] = {
        {"Level1", {ShotKind::Arrow, -2, 1}, ""},
        {"Level3", {ShotKind::Bomb, 60, 1}, "click BombButton\naim 60 1\n"},
    };
    for (const HelpLine& c : cases) {
        SCOPED_TRACE(c.level);
        std::uint64_t world = 0;
        std::string script;
        {
            LevelRun run(c.level);  // one game at a time in a process
            std::string error;
            ASSERT_TRUE(run.load(error)) << error;
            run.wait(kMoment);
            ASSERT_TRUE(run.fire(c.shot));
            run.settle();
            run.finish();
            ASSERT_TRUE(run.status().won);
            world = run.worldHash();
            run.expectWin();
            script = run.transcript();
        }
        EXPECT_NE(script.find(c.selects), std::string::npos) << script;
        const Replay replay = replayScript(script);
        EXPECT_EQ(replay.status, 0) << script;
        EXPECT_EQ(replay.hash, world) << script;
    }
}

TEST(LevelRunTest, DifferentShotsEndInDifferentWorlds) {
    auto world = [](float angle) {
        LevelRun run("Level1");
        std::string error;
        EXPECT_TRUE(run.load(error));
        run.wait(kMoment);
        run.fire({ShotKind::Arrow, angle, 1});
        run.settle();
        return run.worldHash();
    };
    EXPECT_EQ(world(-2), world(-2));
    EXPECT_NE(world(-2), world(-2.25f));
}

TEST(LevelRunTest, TheLastArrowMayStillWinWhileTheLossWaits) {
    LevelRun run("Level1");
    std::string error;
    ASSERT_TRUE(run.load(error));
    run.wait(kMoment);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(run.fire({ShotKind::Arrow, -60, 1}));  // into the ground
        run.settle();
        EXPECT_FALSE(run.status().ended);
    }
    ASSERT_TRUE(run.fire({ShotKind::Arrow, -2, 1}));
    run.wait(3);
    EXPECT_TRUE(run.status().ended);  // no arrow left: the HUD schedules the loss
    EXPECT_FALSE(run.status().lost);
    run.settle();
    run.finish();
    EXPECT_TRUE(run.status().won);
}

TEST(LevelRunTest, ALossIsALossOnceItIsShown) {
    LevelRun missing("Level1");
    std::string error;
    ASSERT_TRUE(missing.load(error));
    missing.wait(kMoment);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(missing.fire({ShotKind::Arrow, -60, 1}));
    missing.settle();
    EXPECT_TRUE(missing.status().lost);
    EXPECT_FALSE(missing.fire({ShotKind::Arrow, -2, 1}));
}

TEST(LevelRunTest, APlanStopsOnceTheLevelIsDecided) {
    std::string script;
    const PlanOutcome won = simulatePlan("Level1",
                                         {{ShotKind::Arrow, -2, 1, true, kMoment},
                                          {ShotKind::Arrow, 10, 1},
                                          {ShotKind::Arrow, 20, 1}},
                                         &script);
    EXPECT_TRUE(won.won());
    EXPECT_EQ(won.shotsFired, 1);
    EXPECT_EQ(shotsIn(script), 1);
}

TEST(LevelRunTest, AShotIsLetGoWhenThePlanSays) {
    // A bomb, then the arrow: once the world rests, or 0.4 s after the bomb
    // while its fuse still burns.
    auto script = [](bool afterRest) {
        std::string text;
        simulatePlan("Level3",
                     {{ShotKind::Bomb, 60, 1, true, kMoment},
                      {ShotKind::Arrow, -60, 1, afterRest, afterRest ? 0 : 24}},
                     &text);
        return text;
    };
    EXPECT_NE(script(false).find("aim 60 1\nwait 0.40\nclick ArrowButton\naim -60 1\n"),
              std::string::npos)
        << script(false);
    const std::string atRest = script(true);
    const auto bomb = atRest.find("aim 60 1\nwait ");
    ASSERT_NE(bomb, std::string::npos) << atRest;
    EXPECT_GT(std::atof(atRest.c_str() + bomb + 14), 3.0) << atRest;  // the fuse burns 3 s
}

TEST(LevelRunTest, AShotOfAKindWithNoneLeftIsNotFired) {
    const PlanOutcome refused = simulatePlan("Level1", {{ShotKind::Bomb, 0, 1, true, kMoment}});
    EXPECT_EQ(refused.shotsFired, 0);
    EXPECT_TRUE(refused.alive());
}

TEST(LevelRunTest, OnlyDesignedLevelsLoad) {
    const struct {
        const char* level;
        const char* says;
    } cases[] = {{"Level60", "no level state"}, {"Level99", "cannot load the level Level99"}};
    for (const auto& c : cases) {
        LevelRun run(c.level);
        std::string error;
        EXPECT_FALSE(run.load(error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace rb
