#include "app/solver/level_solver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <set>
#include <tuple>

namespace rb {

namespace {

constexpr float kCoarseAngleStep = 2.5f;
constexpr int kFirstShotDelay = 12;  // frames after the load, as a player would take
constexpr int kReleaseStepFrames = 24;
constexpr int kReleaseMoments = 8;  // with movers: at rest, then every 0.4 s up to 2.8 s

double now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

float normalized(float degrees) {
    while (degrees > 180) degrees -= 360;
    while (degrees <= -180) degrees += 360;
    return degrees;
}

bool usesStrength(ShotKind kind) {
    // Arrows and ultra knives fly at about 60 units/s whatever the pull.
    return kind == ShotKind::Bomb || kind == ShotKind::Ballon;
}

std::vector<float> coarseStrengths(ShotKind kind) {
    if (!usesStrength(kind)) return {1.0f, 0.5f};
    return {1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f};
}

struct ScriptText {
    char text[16384] = {};
};

}  // namespace

LevelSolver::LevelSolver(std::string level, SimulationPool& pool)
    : level_(level), pool_(pool), start_(std::move(level)) {}

bool LevelSolver::survey(std::string& error) {
    if (!start_.loaded() && !start_.load(error)) return false;
    facts_ = pool_.map<LevelFacts>(1, [this](int) { return surveyLevel(start_); })[0];
    if (!facts_.loaded) {
        error = "the survey of " + level_ + " crashed";
        return false;
    }
    const Vec2 d = facts_.enemiesAt - facts_.archer;
    directAngle_ = std::atan2(d.y, d.x) * 180 / 3.14159265358979;
    return true;
}

bool LevelSolver::outOfTime() const {
    return now() - started_ > budget_;
}

int LevelSolver::runInOrder(const std::vector<std::vector<Shot>>& plans,
                            std::vector<Tried>& tried) {
    const std::size_t batch = std::max<std::size_t>(128, 16 * pool_.jobs());
    for (std::size_t from = 0; from < plans.size(); from += batch) {
        if (outOfTime()) return -1;
        const std::size_t n = std::min(batch, plans.size() - from);
        const auto outcomes = pool_.map<PlanOutcome>(static_cast<int>(n), [&](int i) {
            return simulatePlan(start_, plans[from + i]);
        });
        run_ += static_cast<long long>(n);
        for (std::size_t i = 0; i < n; ++i) {
            tried.push_back({plans[from + i], outcomes[i]});
            if (outcomes[i].won()) {
                counted_ += static_cast<long long>(i) + 1;
                return static_cast<int>(tried.size()) - 1;
            }
        }
        counted_ += static_cast<long long>(n);
    }
    return -1;
}

std::vector<std::vector<Shot>> LevelSolver::coarsePlans(const std::vector<Tried>& openings) const {
    std::vector<std::vector<Shot>> plans;
    for (const Tried& opening : openings) {
        // The first shot a moment after the load; the next ones once the world
        // rests, or with movers at one of several moments after that.
        std::vector<int> delays{opening.shots.empty() ? kFirstShotDelay : 0};
        if (facts_.restless)
            for (int k = 1; k < kReleaseMoments; ++k)
                delays.push_back(delays[0] + k * kReleaseStepFrames);
        const int steps = static_cast<int>(360 / kCoarseAngleStep);
        for (int i = 0; i < steps; ++i) {
            // 0, +2.5, -2.5, +5, ...: the line to the enemies first.
            const float offset = ((i + 1) / 2) * kCoarseAngleStep * (i % 2 ? 1 : -1);
            if (i > 0 && std::fabs(offset) >= 180) continue;
            const float angle = normalized(static_cast<float>(directAngle_) + offset);
            for (int k = 0; k < kShotKinds; ++k) {
                if (opening.outcome.status.shots[k] <= 0) continue;
                const auto kind = static_cast<ShotKind>(k);
                for (float strength : coarseStrengths(kind))
                    for (int delay : delays) {
                        std::vector<Shot> plan = opening.shots;
                        plan.push_back({kind, std::round(angle * 100) / 100, strength, true, delay});
                        plans.push_back(std::move(plan));
                    }
            }
        }
    }
    return plans;
}

std::vector<std::vector<Shot>> LevelSolver::finePlans(const std::vector<Tried>& tried) const {
    // The shots that did most and came closest, one per coarse shot.
    std::vector<const Tried*> ranked;
    for (const Tried& t : tried)
        if (t.outcome.loaded && !t.outcome.status.allyHit &&
            t.outcome.shotsFired == static_cast<int>(t.shots.size()))
            ranked.push_back(&t);
    std::stable_sort(ranked.begin(), ranked.end(), [](const Tried* a, const Tried* b) {
        return std::tuple(a->outcome.status.enemies, a->outcome.effect.closestToEnemy) <
               std::tuple(b->outcome.status.enemies, b->outcome.effect.closestToEnemy);
    });
    std::vector<std::vector<Shot>> plans;
    int refined = 0;
    for (const Tried* t : ranked) {
        if (refined++ >= kRefined) break;
        const Shot last = t->shots.back();
        std::vector<float> strengths{last.strength};
        if (usesStrength(last.kind))
            strengths = {last.strength, std::max(0.2f, last.strength - 0.05f),
                         std::min(1.0f, last.strength + 0.05f)};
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

std::vector<LevelSolver::Tried> LevelSolver::keepBest(const std::vector<Tried>& tried) const {
    std::vector<const Tried*> alive;
    for (const Tried& t : tried)
        if (t.outcome.alive() && t.outcome.shotsFired == static_cast<int>(t.shots.size()))
            alive.push_back(&t);
    std::stable_sort(alive.begin(), alive.end(), [](const Tried* a, const Tried* b) {
        const auto& x = a->outcome;
        const auto& y = b->outcome;
        return std::tuple(x.status.enemies, -x.effect.bodiesMoved, x.effect.closestToEnemy) <
               std::tuple(y.status.enemies, -y.effect.bodiesMoved, y.effect.closestToEnemy);
    });
    std::vector<Tried> kept;
    std::set<std::uint64_t> seen;
    for (const Tried* t : alive) {
        if (static_cast<int>(kept.size()) >= kBeamWidth) break;
        if (seen.insert(t->outcome.effect.signature).second) kept.push_back(*t);
    }
    return kept;
}

std::vector<Shot> LevelSolver::centred(const std::vector<Shot>& winner) {
    constexpr int kReach = 8;
    constexpr float kStep = 0.25f;
    std::vector<std::vector<Shot>> plans;
    for (int k = -kReach; k <= kReach; ++k) {
        std::vector<Shot> plan = winner;
        plan.back().angle = normalized(winner.back().angle + k * kStep);
        plans.push_back(std::move(plan));
    }
    const auto outcomes = pool_.map<PlanOutcome>(static_cast<int>(plans.size()), [&](int i) {
        return simulatePlan(start_, plans[i]);
    });
    run_ += static_cast<long long>(plans.size());
    int low = kReach, high = kReach;
    while (low > 0 && outcomes[low - 1].won()) --low;
    while (high + 1 < static_cast<int>(plans.size()) && outcomes[high + 1].won()) ++high;
    return plans[(low + high) / 2];
}

Solution LevelSolver::solve(double budgetSeconds) {
    started_ = now();
    budget_ = budgetSeconds;
    counted_ = run_ = 0;
    Solution out;
    Tried start;
    start.outcome.loaded = true;
    for (int k = 0; k < kShotKinds; ++k) start.outcome.status.shots[k] = facts_.shots[k];
    start.outcome.status.enemies = facts_.enemies;
    std::vector<Tried> openings{start};
    int granted = 0;
    for (int n : facts_.shots) granted += n;
    std::vector<Shot> winner;
    for (int depth = 1; depth <= granted && winner.empty(); ++depth) {
        std::vector<Tried> tried;
        int w = runInOrder(coarsePlans(openings), tried);
        if (w < 0 && !outOfTime()) w = runInOrder(finePlans(tried), tried);
        if (w >= 0) {
            winner = tried[w].shots;
            break;
        }
        if (outOfTime()) break;
        openings = keepBest(tried);
        if (openings.empty()) {
            out.why = "no shot at depth " + std::to_string(depth) + " keeps the level open";
            break;
        }
    }
    out.simulations = counted_;
    if (winner.empty()) {
        if (out.why.empty())
            out.why = outOfTime() ? "the budget ran out" : "every granted shot was tried";
    } else {
        out.shots = centred(winner);
        const auto text = pool_.map<ScriptText>(1, [&](int) {
            ScriptText t;
            std::string script;
            simulatePlan(start_, out.shots, &script);
            std::snprintf(t.text, sizeof t.text, "%s", script.c_str());
            return t;
        });
        out.script = text[0].text;
        out.found = !out.script.empty();
        if (!out.found) out.why = "the winning plan did not win again when written down";
    }
    out.simulationsRun = run_;
    out.seconds = now() - started_;
    return out;
}

}  // namespace rb
