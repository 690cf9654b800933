// The search finds a winning script, and its order is fixed: the simulations
// it needed and the script it found do not depend on how many run at once.
#include "app/solver/level_solver.h"

#include <gtest/gtest.h>

#include "app/solver/stored_solution.h"

namespace rb {
namespace {

Solution solveWith(const char* level, int jobs, double budget = 120) {
    SimulationPool pool(jobs);
    LevelSolver solver(level, pool);
    std::string error;
    EXPECT_TRUE(solver.survey(error)) << error;
    return solver.solve(budget);
}

TEST(LevelSolverTest, FindsAWinThatDoesNotDependOnTheNumberOfJobs) {
    const Solution two = solveWith("Level2", 2);
    const Solution three = solveWith("Level2", 3);
    ASSERT_TRUE(two.found) << two.why;
    ASSERT_TRUE(three.found) << three.why;
    EXPECT_EQ(two.simulations, three.simulations);
    EXPECT_EQ(two.script, three.script);
    EXPECT_EQ(replayScript(two.script).status, 0) << two.script;  // the solvers are gone
}

TEST(LevelSolverTest, StopsWhenTheBudgetRunsOut) {
    const Solution s = solveWith("Level2", 2, 1e-6);
    EXPECT_FALSE(s.found);
    EXPECT_EQ(s.why, "the budget ran out");
}

TEST(LevelSolverTest, ASurveyReadsTheGrantedShotsAndSeesMovers) {
    SimulationPool pool(1);
    LevelSolver still("Level3", pool);
    std::string error;
    ASSERT_TRUE(still.survey(error)) << error;
    EXPECT_GT(still.facts().shots[static_cast<int>(ShotKind::Bomb)], 0);  // the bomb's tutorial
    EXPECT_GT(still.facts().enemies, 0);
    EXPECT_FALSE(still.facts().restless);
    // Platforms that swing, oscillate and follow paths: when a shot is let go matters.
    LevelSolver moving("TestMovers", pool);
    ASSERT_TRUE(moving.survey(error)) << error;
    EXPECT_TRUE(moving.facts().restless);
}

}  // namespace
}  // namespace rb
