#include "app/solver/plan_simulation.h"

#include <cstdio>
#include <cstdlib>

namespace rb {

PlanOutcome simulatePlan(const std::string& level, const std::vector<Shot>& shots) {
    PlanOutcome out;
    out.ran = true;
    LevelRun run(level);
    std::string error;
    if (!run.load(error)) return out;
    out.loaded = true;
    for (const Shot& shot : shots) {
        if (!run.fire(shot)) break;
        ++out.shotsFired;
        out.restFrames = run.settle();
        const LevelStatus s = run.status();
        if (s.lost || s.enemies == 0) break;
    }
    out.status = run.status();
    if (out.status.enemies == 0 && !out.status.lost) {
        run.finish();
        out.status = run.status();
    }
    out.effect = run.lastEffect();
    out.frames = run.framesRun();
    if (std::getenv("RB_SOLVE_DEBUG"))
        std::fprintf(stderr, "sim %.2f/%.2f: fired %d frames %d rest %d enemies %d won %d lost %d moved %d close %.2f\n",
                     shots.empty() ? 0.f : shots.back().angle, shots.empty() ? 0.f : shots.back().strength,
                     out.shotsFired, out.frames, out.restFrames, out.status.enemies, out.status.won, out.status.lost,
                     out.effect.bodiesMoved, out.effect.closestToEnemy);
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

std::string solutionScript(const std::string& level, const std::vector<Shot>& shots) {
    LevelRun run(level);
    std::string error;
    if (!run.load(error)) return {};
    for (const Shot& shot : shots) {
        if (!run.fire(shot)) return {};
        run.settle();
        const LevelStatus s = run.status();
        if (s.lost || s.enemies == 0) break;
    }
    run.finish();
    const LevelStatus s = run.status();
    if (!s.won || s.allyHit) return {};
    run.expectWin();
    return run.transcript();
}

}  // namespace rb
