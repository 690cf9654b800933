#pragma once
// Searches the shots that win a level, best first. An opening (the shots
// fired so far and what they did) is expanded by trying every kind it has
// left over a coarse fan of angles (nearest the line to the enemies first)
// and strengths, with movers in the level over release moments too; then
// finely around the shots that did most and came closest. An opening that
// ends in a bomb comes back later, behind the openings as good as it, to be
// tried with shots let go while the fuse burns. Every opening that
// keeps the level open joins the frontier, and the best one is expanded
// next: fewest enemies left, then fewest shots used, then most changed in
// the level. Openings that leave the level's bodies where another opening
// left them are the same opening and are expanded once.
//
// The order is fixed, so "simulations needed" (the place of the first
// winning simulation in that order) is the same whatever the number of jobs.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/solver/plan_simulation.h"
#include "app/solver/shot.h"
#include "app/solver/simulation_pool.h"

namespace rb {

// When a shot is let go: `delay` frames after the world rests from the shot
// before, or with `afterRest` false after that shot's release.
struct Release {
    bool afterRest = true;
    int delay = 0;
};

struct Solution {
    bool found = false;
    std::string script;  // the scenario script that wins, when found
    std::vector<Shot> shots;
    long long simulations = 0;     // needed: up to and including the first that won
    long long simulationsRun = 0;  // all run, the rest of the last batch included
    double seconds = 0;
    std::string why;  // when not found
};

class LevelSolver {
public:
    // Shots tried finely around per expansion; openings kept in the frontier.
    static constexpr int kRefined = 8;
    static constexpr int kFrontier = 64;

    LevelSolver(std::string level, SimulationPool& pool);

    // Reads the level's start (granted shots, the archer, the enemies);
    // false with an error when it is not a designed level.
    bool survey(std::string& error);
    const LevelFacts& facts() const { return facts_; }
    Solution solve(double budgetSeconds);
    // Prints every simulation's plan and outcome to standard error.
    void setTrace(bool on) { trace_ = on; }

private:
    struct Tried {
        std::vector<Shot> shots;
        PlanOutcome outcome;
        // An opening that ends in a bomb is expanded twice: once the world
        // rests, and again, later, with shots let go while the fuse burns.
        bool duringFuse = false;
    };
    // Tries the opening's next shots; the index in `tried` of the first that
    // won, or -1.
    int expand(const Tried& opening, std::vector<Tried>& tried);
    // Runs the plans in order, in batches, until one wins or the time is up;
    // appends them all to `tried`. The index in `tried` of the first winner, or -1.
    int runInOrder(const std::vector<std::vector<Shot>>& plans, std::vector<Tried>& tried);
    std::vector<Release> releasesAtRest(const Tried& opening) const;
    std::vector<std::vector<Shot>> coarsePlans(const Tried& opening,
                                               const std::vector<Release>& releases) const;
    std::vector<std::vector<Shot>> finePlans(const std::vector<Tried>& tried) const;
    void joinFrontier(const std::vector<Tried>& tried);
    // The last shot moved to the middle of the run of angles that win with it.
    std::vector<Shot> centred(const std::vector<Shot>& winner);
    bool outOfTime() const;
    void traceLine(const Tried& t) const;

    std::string level_;
    SimulationPool& pool_;
    LevelFacts facts_;
    double directAngle_ = 0;        // from the archer to the enemies, degrees
    std::vector<Tried> frontier_;   // best first
    std::set<std::uint64_t> seen_;  // signatures of openings already in the frontier
    long long counted_ = 0;         // simulations in the search order so far
    long long run_ = 0;
    double started_ = 0;
    double budget_ = 0;
    bool trace_ = false;
};

}  // namespace rb
