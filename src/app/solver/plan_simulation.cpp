/*
 * Plays a list of shots against a freshly loaded level and records how it ended, or loads a level
 * only to read its starting facts. Both functions drive a LevelRun of their own and return early,
 * with `loaded` still false, when the load fails.
 */
#include "app/solver/plan_simulation.h"

#include <cstdio>

namespace rb {

PlanOutcome simulatePlan(const std::string& level, const std::vector<Shot>& shots,
                         std::string* script) {
    PlanOutcome out;
    out.ran = true;
    LevelRun run(level);
    std::string error;
    if (!run.load(error)) return out;
    out.loaded = true;
    for (const Shot& shot : shots) {
        // The first shot skips the settle even with `afterRest` set, since nothing has been fired
        // yet.
        if (out.shotsFired > 0 && shot.afterRest) run.settle();
        run.wait(shot.delayFrames);
        if (!run.fire(shot)) break;
        ++out.shotsFired;
    }
    out.restFrames = run.settle();
    out.status = run.status();
    // `restFrames` is already taken, so finish() adds to `frames` but not to it.
    if (out.status.enemies == 0 && !out.status.lost) {
        run.finish();
        out.status = run.status();
    }
    out.effect = run.lastEffect();
    out.frames = run.framesRun();
    if (script) {
        if (out.won()) run.expectWin();
        *script = run.transcript();
    }
    return out;
}

LevelFacts surveyLevel(const std::string& level) {
    LevelFacts facts;
    LevelRun run(level);
    std::string error;
    if (!run.load(error)) {
        std::snprintf(facts.error, sizeof facts.error, "%s", error.c_str());
        return facts;
    }
    facts.loaded = true;
    const LevelStatus s = run.status();
    for (int k = 0; k < kShotKinds; ++k) facts.shots[k] = s.shots[k];
    facts.enemies = s.enemies;
    facts.archer = run.archer();
    facts.enemiesAt = run.enemies();
    // Whatever still moves after three seconds keeps moving.
    run.wait(180);
    facts.restless = run.worldMoves();
    return facts;
}

}  // namespace rb
