/*
 * Looks for a winning list of shots by best-first search over simulated plans. Each round takes
 * the front opening, tries a coarse fan of next shots, then a fine one around the best of them,
 * and files what stays open back into the sorted frontier. A win is then moved to the middle of
 * its winning angles and simulated once more to get its script. The survey has to come before the
 * search, which reads the level's shots, enemies and direct angle from it.
 */
#include "app/solver/level_solver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <set>
#include <tuple>

namespace rb {

namespace {

constexpr int kReleaseStepFrames = 24;
constexpr int kReleaseMoments = 8;  // with movers: at rest, then every 0.4 s up to 2.8 s
// Frames after a bomb's release (its fuse burns 3 s) for a shot that beats it.
constexpr int kDuringFuse[] = {24, 60, 120};

// Seconds on a clock that does not jump when the system time is set; only differences between two
// readings mean anything.
double now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Brings an angle into (-180, 180]: 190 becomes -170, and -180 becomes 180, so each direction has
// one spelling.
float normalized(float degrees) {
    while (degrees > 180) degrees -= 360;
    while (degrees <= -180) degrees += 360;
    return degrees;
}

bool usesStrength(ShotKind kind) {
    // Arrows fly at about 60 units/s whatever the pull; the ultra knife has no
    // launch of its own, so like bombs and balloons it flies as hard as pulled.
    return kind != ShotKind::Arrow;
}

std::vector<float> coarseStrengths(ShotKind kind) {
    if (!usesStrength(kind)) return {1.0f};
    return {1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f};
}

// Arrows fly straight and far, and need a fine fan; a bomb's blast and a
// slow balloon forgive more, and have their strength to choose too.
float coarseAngleStep(ShotKind kind) {
    return usesStrength(kind) ? 5.0f : 2.5f;
}

// Best first: fewest enemies left, fewest shots used, most changed, closest.
auto rank(const PlanOutcome& o, std::size_t shots) {
    // Tuples compare from the left, so a later entry only breaks ties in the ones before it. The
    // minus puts the larger count first: 5 bodies moved gives -5, which sorts before -3.
    return std::tuple(o.status.enemies, shots, -o.effect.bodiesMoved, o.effect.closestToEnemy);
}

// A script held inside the object itself, with no pointer to memory elsewhere, so that it can be
// the result type of a pool job.
struct ScriptText {
    char text[16384] = {};
};

}  // namespace

void LevelSolver::traceLine(const Tried& t) const {
    // "arrow 12.50 1.00", then "(at rest +24)" or "(release +60)" when the
    // shot waits in frames for something else than the world to rest.
    std::string plan;
    for (const Shot& s : t.shots) {
        char text[96];
        std::snprintf(text, sizeof text, " %s %.2f %.2f", wordFor(s.kind), s.angle, s.strength);
        plan += text;
        // The first shot's delay is left out when it counts from rest, as every plan starts with
        // one; the address comparison tells that shot from later ones with equal values.
        if (!s.afterRest || (s.delayFrames > 0 && &s != &t.shots.front())) {
            std::snprintf(text, sizeof text, " (%s +%d)", s.afterRest ? "at rest" : "release",
                          s.delayFrames);
            plan += text;
        }
    }
    const PlanOutcome& o = t.outcome;
    std::fprintf(stderr, "solve: %s |%s | enemies %d, %s, moved %d, closest %.2f, rest %d frames\n",
                 level_.c_str(), plan.c_str(), o.status.enemies,
                 !o.ran             ? "crashed"
                 : o.won()          ? "won"
                 : o.status.allyHit ? "ally hit"
                 : o.status.lost    ? "lost"
                                    : "open",
                 o.effect.bodiesMoved, o.effect.closestToEnemy, o.restFrames);
}

LevelSolver::LevelSolver(std::string level, SimulationPool& pool)
    : level_(std::move(level)), pool_(pool) {}

bool LevelSolver::survey(std::string& error) {
    // A single job in the pool, so the level is not loaded by a direct call here. An unloaded
    // result without an error text is reported as a crash.
    facts_ = pool_.map<LevelFacts>(1, [this](int) { return surveyLevel(level_); })[0];
    if (!facts_.loaded) {
        error = facts_.error[0] ? facts_.error : "the survey of " + level_ + " crashed";
        return false;
    }
    const Vec2 d = facts_.enemiesAt - facts_.archer;
    // The centre of the coarse fan: enemies 10 to the right of the archer and 10 above give 45
    // degrees.
    directAngle_ = std::atan2(d.y, d.x) * 180 / 3.14159265358979;
    return true;
}

// Asked between batches and between expansions, so a batch under way is finished and the search
// can overrun the budget by that much.
bool LevelSolver::outOfTime() const {
    return now() - started_ > budget_;
}

int LevelSolver::runInOrder(const std::vector<std::vector<Shot>>& plans,
                            std::vector<Tried>& tried) {
    // The batch grows with the jobs, 128 up to 8 jobs and 256 with 16, to keep them busy between
    // two looks at the clock.
    const std::size_t batch = std::max<std::size_t>(128, 16 * pool_.jobs());
    for (std::size_t from = 0; from < plans.size(); from += batch) {
        if (outOfTime()) return -1;
        const std::size_t n = std::min(batch, plans.size() - from);
        const auto outcomes = pool_.map<PlanOutcome>(
            static_cast<int>(n), [&](int i) { return simulatePlan(level_, plans[from + i]); });
        run_ += static_cast<long long>(n);
        // Outcomes are read in plan order, not in the order they finished, so the first winner is
        // the same for any batch size.
        for (std::size_t i = 0; i < n; ++i) {
            tried.push_back({plans[from + i], outcomes[i]});
            if (trace_) traceLine(tried.back());
            if (outcomes[i].won()) {
                // Counts up to the winner only. With batches of 128, a win at index 5 of the
                // second gives 128 + 6 = 134 counted, while 256 were run.
                counted_ += static_cast<long long>(i) + 1;
                return static_cast<int>(tried.size()) - 1;
            }
        }
        counted_ += static_cast<long long>(n);
    }
    return -1;
}

std::vector<Release> LevelSolver::releasesAtRest(const Tried& opening) const {
    // The first shot a moment after the load; the next ones once the world
    // rests, or with movers at one of several moments after that.
    std::vector<Release> releases{{true, opening.shots.empty() ? kFirstShotDelayFrames : 0}};
    if (facts_.restless)
        for (int k = 1; k < kReleaseMoments; ++k)
            releases.push_back({true, releases[0].delay + k * kReleaseStepFrames});
    return releases;
}

std::vector<std::vector<Shot>> LevelSolver::coarsePlans(
    const Tried& opening, const std::vector<Release>& releases) const {
    std::vector<std::vector<Shot>> plans;
    // 0, +step, -step, +2 step, ...: the line to the enemies first, for
    // every kind in turn at each angle.
    for (int i = 0; i < 144; ++i) {
        // i = 0, 1, 2, 3, 4 gives 0, 1, -1, 2, -2 steps; the last, i = 143, gives 72 steps, which
        // at 2.5 degrees is just 180.
        const float turns = static_cast<float>((i + 1) / 2) * (i % 2 ? 1 : -1);
        for (int k = 0; k < kShotKinds; ++k) {
            const auto kind = static_cast<ShotKind>(k);
            const float step = coarseAngleStep(kind);
            // Leaves out kinds with no shots left and angles past a half turn. At 5 degrees, 36
            // steps either way meet at the same direction, so -180 is dropped and 72 angles
            // remain.
            if (opening.outcome.status.shots[k] <= 0 || std::fabs(turns * step) > 180 ||
                (i > 0 && std::fabs(turns * step) == 180 && turns < 0))
                continue;
            const float angle = normalized(static_cast<float>(directAngle_) + turns * step);
            for (float strength : coarseStrengths(kind))
                for (const Release& r : releases) {
                    std::vector<Shot> plan = opening.shots;
                    // Rounded to hundredths because the aim command is written with two decimals;
                    // the simulated angle and the scripted one should agree.
                    plan.push_back(
                        {kind, std::round(angle * 100) / 100, strength, r.afterRest, r.delay});
                    plans.push_back(std::move(plan));
                }
        }
    }
    return plans;
}

std::vector<std::vector<Shot>> LevelSolver::finePlans(const std::vector<Tried>& tried) const {
    // The shots that did most and came closest, one per coarse shot.
    std::vector<const Tried*> ranked;
    // Only plans that fired all their shots count: otherwise the last shot, the one varied below,
    // had no part in the outcome.
    for (const Tried& t : tried)
        if (t.outcome.loaded && !t.outcome.status.allyHit &&
            t.outcome.shotsFired == static_cast<int>(t.shots.size()))
            ranked.push_back(&t);
    // Stable, so that ties keep the order in which they were tried and the search order stays
    // fixed.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Tried* a, const Tried* b) {
        return std::tuple(a->outcome.status.enemies, a->outcome.effect.closestToEnemy) <
               std::tuple(b->outcome.status.enemies, b->outcome.effect.closestToEnemy);
    });
    std::vector<std::vector<Shot>> plans;
    int refined = 0;
    for (const Tried* t : ranked) {
        if (refined++ >= kRefined) break;
        const Shot last = t->shots.back();
        std::vector<float> strengths{last.strength, 0.2f};
        if (usesStrength(last.kind))
            strengths = {last.strength, std::max(0.2f, last.strength - 0.05f),
                         std::min(1.0f, last.strength + 0.05f)};
        // Offsets of 0.25 to 1.25 degrees on both sides, nearest first. For arrows 1.25 is half
        // the coarse step, so the fine fans of neighbouring angles meet. Offset 0 is left out, and
        // the release time stays that of the coarse shot.
        for (int step = 1; step <= 5; ++step)
            for (int sign : {1, -1})
                for (float strength : strengths) {
                    std::vector<Shot> plan = t->shots;
                    plan.back().angle = normalized(last.angle + sign * step * 0.25f);
                    plan.back().strength = strength;
                    plans.push_back(std::move(plan));
                }
    }
    return plans;
}

// Files the plans that leave the level open as openings for later rounds. Each has at least one
// shot, which the look at the last shot's kind relies on.
void LevelSolver::joinFrontier(const std::vector<Tried>& tried) {
    for (const Tried& t : tried) {
        if (!t.outcome.alive() || t.outcome.shotsFired != static_cast<int>(t.shots.size()))
            continue;
        // The first plan to reach a signature stands for all later ones. The signature stays in
        // the set even after its opening is expanded or cut off the end, so it does not come back
        // within one solve.
        if (!seen_.insert(t.outcome.effect.signature).second) continue;
        Tried opening = t;
        opening.duringFuse = false;
        const bool bomb = opening.shots.back().kind == ShotKind::Bomb;
        // A bomb goes in twice, at rest and then during the fuse. The flag is the last sort key,
        // so the second copy stands behind openings of equal rank.
        for (int pass = 0; pass < (bomb ? 2 : 1); ++pass) {
            opening.duringFuse = pass == 1;
            // The upper bound puts an opening after its equals, so those found earlier are
            // expanded earlier.
            const auto at = std::upper_bound(
                frontier_.begin(), frontier_.end(), opening, [](const Tried& a, const Tried& b) {
                    return std::tuple(rank(a.outcome, a.shots.size()), a.duringFuse) <
                           std::tuple(rank(b.outcome, b.shots.size()), b.duringFuse);
                });
            frontier_.insert(at, opening);
        }
    }
    if (frontier_.size() > kFrontier) frontier_.resize(kFrontier);
}

int LevelSolver::expand(const Tried& opening, std::vector<Tried>& tried) {
    std::vector<Release> releases = releasesAtRest(opening);
    // A shot during the fuse is timed from the bomb's release, so these moments replace the ones
    // at rest.
    if (opening.duringFuse) {
        releases.clear();
        for (int delay : kDuringFuse) releases.push_back({false, delay});
    }
    const int w = runInOrder(coarsePlans(opening, releases), tried);
    if (w >= 0 || outOfTime()) return w;
    // The fine plans are built in full from the coarse results before the run appends to the same
    // list.
    return runInOrder(finePlans(tried), tried);
}

// Tries 17 angles, from 2 degrees below the winner to 2 above, and takes the middle of the
// unbroken run of wins around it, where a small change of aim is least likely to miss. These
// simulations add to the number run but not to the number needed.
std::vector<Shot> LevelSolver::centred(const std::vector<Shot>& winner) {
    constexpr int kReach = 8;
    constexpr float kStep = 0.25f;
    std::vector<std::vector<Shot>> plans;
    for (int k = -kReach; k <= kReach; ++k) {
        std::vector<Shot> plan = winner;
        plan.back().angle = normalized(winner.back().angle + k * kStep);
        plans.push_back(std::move(plan));
    }
    const auto outcomes = pool_.map<PlanOutcome>(
        static_cast<int>(plans.size()), [&](int i) { return simulatePlan(level_, plans[i]); });
    run_ += static_cast<long long>(plans.size());
    // Index 8 is the winner itself, so the run grows outwards from there and stops at the first
    // angle that does not win on each side.
    int low = kReach, high = kReach;
    while (low > 0 && outcomes[low - 1].won()) --low;
    while (high + 1 < static_cast<int>(plans.size()) && outcomes[high + 1].won()) ++high;
    // Wins at indices 6 to 12 give 9, a quarter of a degree above the winner; an even number of
    // wins takes the lower of the two middle ones.
    return plans[(low + high) / 2];
}

Solution LevelSolver::solve(double budgetSeconds) {
    started_ = now();
    budget_ = budgetSeconds;
    counted_ = run_ = 0;
    frontier_.clear();
    seen_.clear();
    Solution out;
    // The start of the level as an opening with no shots, filled in from the survey instead of a
    // simulation.
    Tried root;
    root.outcome.loaded = true;
    for (int k = 0; k < kShotKinds; ++k) root.outcome.status.shots[k] = facts_.shots[k];
    root.outcome.status.enemies = facts_.enemies;
    frontier_.push_back(root);
    std::vector<Shot> winner;
    while (!frontier_.empty() && winner.empty() && !outOfTime()) {
        // A copy, since erasing the front would leave a reference to it pointing at another
        // opening.
        const Tried opening = frontier_.front();
        frontier_.erase(frontier_.begin());
        std::vector<Tried> tried;
        const int w = expand(opening, tried);
        if (w >= 0)
            winner = tried[w].shots;
        else
            joinFrontier(tried);
    }
    if (winner.empty())
        out.why = outOfTime() ? "the budget ran out"
                              : "every opening that keeps the level open was tried";
    out.simulations = counted_;
    if (!winner.empty()) {
        out.shots = centred(winner);
        const auto text = pool_.map<ScriptText>(1, [&](int) {
            ScriptText t;
            std::string script;
            // The text stays empty when the centred plan does not win or its script has 16384
            // characters or more, as the last byte is kept for the terminator.
            if (simulatePlan(level_, out.shots, &script).won() && script.size() < sizeof t.text)
                std::snprintf(t.text, sizeof t.text, "%s", script.c_str());
            return t;
        });
        out.script = text[0].text;
        // An empty script means not found, though the shots are still filled in then.
        out.found = !out.script.empty();
        if (!out.found) out.why = "the winning plan did not win again when written down";
    }
    out.simulationsRun = run_;
    out.seconds = now() - started_;
    return out;
}

}  // namespace rb
