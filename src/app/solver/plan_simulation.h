#pragma once
// A plan of shots played from a fresh start of a level, in the process that
// calls it; the solver runs each in a child process of its own
// (SimulationPool). A game cannot be copied mid-run into a child: the ads
// SDK's thread would not come along. So every simulation loads the level.
#include <string>
#include <vector>

#include "app/solver/level_run.h"
#include "app/solver/shot.h"

namespace rb {

struct PlanOutcome {
    bool ran = false;     // a simulation delivered this (false: it crashed)
    bool loaded = false;  // the level loaded and has a level state
    int shotsFired = 0;   // the plan stops early once the outcome is decided
    LevelStatus status;   // after the last shot came to rest (or the win screen)
    ShotEffect effect;    // of the last shot fired
    int restFrames = 0;   // frames the last shot took to come to rest
    int frames = 0;       // frames the whole simulation ran

    bool won() const { return status.won && !status.allyHit; }
    // Still open, with a shot left that keeps it alive.
    bool alive() const {
        return loaded && !status.ended && !status.lost && !status.won && status.enemies > 0;
    }
};

// Facts of a level at its start, and whether something in it keeps moving.
struct LevelFacts {
    bool loaded = false;
    char error[240] = {};
    int shots[kShotKinds] = {};  // granted
    int enemies = 0;
    Vec2 archer;
    Vec2 enemiesAt;         // their middle
    bool restless = false;  // movers: the moment of a release matters
};

// Plays the plan from a fresh load of the level. With `script`, writes down
// there what it did as a scenario script, which ends in the expectations of
// a win with three stars when it won.
PlanOutcome simulatePlan(const std::string& level, const std::vector<Shot>& shots,
                         std::string* script = nullptr);
// Reads the start of the level, and runs it on for three seconds to see
// whether something keeps moving.
LevelFacts surveyLevel(const std::string& level);

}  // namespace rb
