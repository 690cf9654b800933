/*
 * Estimates how often rough aiming wins a level. randomPlay derives a seed from the level's name,
 * has the pool simulate one randomPlan per try and counts the wins. Everything random comes from
 * that seed, so the same level, facts and number of tries give the same plans again.
 */
#include "app/solver/random_play.h"

#include <cmath>
#include <utility>

namespace rb {

namespace {

// SplitMix64: small, fast and the same on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Uniform in [low, high).
    float between(float low, float high) {
        // The shift keeps the top 24 bits, which a float holds exactly; scaled by 2^-24 they run
        // from 0 to just under 1.
        return low + (high - low) * static_cast<float>((next() >> 40) * 0x1.0p-24);
    }
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }

private:
    std::uint64_t state_;
};

constexpr float kSpread = 45;  // degrees either side of the line to the enemies

}  // namespace

std::vector<Shot> randomPlan(const LevelFacts& facts, std::uint64_t seed) {
    Random random(seed);
    std::vector<Shot> plan;
    for (int k = 0; k < kShotKinds; ++k)
        for (int n = 0; n < facts.shots[k]; ++n) plan.push_back({static_cast<ShotKind>(k)});
    // Fisher-Yates shuffle from the back: with three shots, i = 3 swaps slot 2 with one of slots 0
    // to 2, then i = 2 swaps slot 1 with slot 0 or 1.
    for (std::size_t i = plan.size(); i > 1; --i) std::swap(plan[i - 1], plan[random.below(i)]);
    const Vec2 d = facts.enemiesAt - facts.archer;
    const float towards = std::atan2(d.y, d.x) * 180 / 3.14159265f;
    for (Shot& shot : plan) {
        shot.angle = random.between(towards - kSpread, towards + kSpread);
        shot.strength = random.between(0.2f, 1.0f);
        shot.afterRest = true;
        shot.delayFrames = 0;
    }
    if (!plan.empty()) plan.front().delayFrames = kFirstShotDelayFrames;
    return plan;
}

RandomPlayResult randomPlay(const std::string& level, const LevelFacts& facts, int tries,
                            SimulationPool& pool) {
    std::uint64_t seed = 1469598103934665603ull;
    for (char c : level) seed = (seed ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    const auto outcomes = pool.map<PlanOutcome>(tries, [&](int i) {
        // Neighbouring seeds are fine here, because next() scrambles its state before returning
        // it.
        return simulatePlan(level, randomPlan(facts, seed + static_cast<std::uint64_t>(i)));
    });
    RandomPlayResult result;
    result.tries = tries;
    for (const PlanOutcome& o : outcomes) result.wins += o.won() ? 1 : 0;
    return result;
}

}  // namespace rb
