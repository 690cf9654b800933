// Simulations run side by side, each in a child process that starts as a copy
// of the caller: results come back in order, nothing a child does reaches the
// caller or another child, and a child that dies is counted, not waited for
// forever or taken for a result.
#include "app/solver/simulation_pool.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <set>

namespace rb {
namespace {

struct Result {
    int value = -1;
    int seenCounter = -1;
    pid_t pid = 0;
};

int counter = 0;  // each child's own copy

TEST(SimulationPoolTest, EachSimulationRunsInItsOwnCopyOfTheCaller) {
    SimulationPool pool(3);
    counter = 7;  // prepared by the caller: every child starts with it
    const auto results = pool.map<Result>(40, [](int i) {
        const Result r{i * i, counter, getpid()};
        counter = 1000;  // a child's change stays in that child
        return r;
    });
    ASSERT_EQ(results.size(), 40u);
    std::set<pid_t> pids;
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(results[i].value, i * i);
        EXPECT_EQ(results[i].seenCounter, 7) << "simulation " << i << " saw another's change";
        EXPECT_NE(results[i].pid, getpid());
        pids.insert(results[i].pid);
    }
    EXPECT_EQ(pids.size(), 40u);
    EXPECT_EQ(counter, 7);
    EXPECT_EQ(pool.failures(), 0);
}

TEST(SimulationPoolTest, AChildThatDiesLeavesNoResultAndIsCounted) {
    SimulationPool pool(2);
    const auto results = pool.map<Result>(6, [](int i) {
        if (i == 2) std::raise(SIGKILL);
        return Result{i, 0, getpid()};
    });
    EXPECT_EQ(results[2].value, -1);
    for (int i : {0, 1, 3, 4, 5}) EXPECT_EQ(results[i].value, i);
    EXPECT_EQ(pool.failures(), 1);
}

TEST(SimulationPoolTest, NothingToRunIsNoWork) {
    SimulationPool pool(4);
    EXPECT_TRUE(pool.map<Result>(0, [](int) { return Result{}; }).empty());
    EXPECT_EQ(pool.failures(), 0);
}

}  // namespace
}  // namespace rb
