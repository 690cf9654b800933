#pragma once
// Searches the shots that win a level: a beam search over shot depths. At
// each depth every kept opening is tried with each kind left, over a coarse
// fan of angles (nearest the line to the enemies first) and strengths, and
// with movers in the level over release moments too; the shots that came
// closest are then tried finely around. The openings kept for the next depth
// are the best distinct ones: most enemies down, nothing lost, most changed.
//
// The search order is fixed, so "simulations needed" (the place of the first
// winning simulation in that order) is the same whatever the number of jobs.
#include <string>
#include <vector>

#include "app/solver/plan_simulation.h"
#include "app/solver/shot.h"
#include "app/solver/simulation_pool.h"

namespace rb {

struct Solution {
    bool found = false;
    std::string script;        // the scenario script that wins, when found
    std::vector<Shot> shots;
    long long simulations = 0;  // needed: up to and including the first that won
    long long simulationsRun = 0;  // all run, the rest of the last batch included
    double seconds = 0;
    std::string why;  // when not found
};

class LevelSolver {
public:
    // Openings kept per depth, and shots tried finely around per depth.
    static constexpr int kBeamWidth = 8;
    static constexpr int kRefined = 8;

    LevelSolver(std::string level, SimulationPool& pool);

    // Loads the level, here, once: every simulation starts from a copy of
    // this load. Reads its start (granted shots, the archer, the enemies);
    // false with an error when it is not a designed level.
    bool survey(std::string& error);
    const LevelFacts& facts() const { return facts_; }
    // The level as loaded by survey(), for other runs from its start.
    LevelRun& start() { return start_; }
    Solution solve(double budgetSeconds);

private:
    struct Tried {
        std::vector<Shot> shots;
        PlanOutcome outcome;
    };
    // Runs the plans in order, in batches, until one wins or the time is up;
    // appends them all to `tried`. Returns the index in `tried` of the first
    // winner, or -1.
    int runInOrder(const std::vector<std::vector<Shot>>& plans, std::vector<Tried>& tried);
    std::vector<std::vector<Shot>> coarsePlans(const std::vector<Tried>& openings) const;
    std::vector<std::vector<Shot>> finePlans(const std::vector<Tried>& tried) const;
    std::vector<Tried> keepBest(const std::vector<Tried>& tried) const;
    // The last shot moved to the middle of the run of angles that win with it.
    std::vector<Shot> centred(const std::vector<Shot>& winner);
    bool outOfTime() const;

    std::string level_;
    SimulationPool& pool_;
    LevelRun start_;
    LevelFacts facts_;
    double directAngle_ = 0;  // from the archer to the enemies, degrees
    long long counted_ = 0;   // simulations in the search order so far
    long long run_ = 0;
    double started_ = 0;
    double budget_ = 0;
};

}  // namespace rb
