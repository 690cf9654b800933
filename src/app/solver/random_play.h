#pragma once
// Random play, the yardstick of a level's difficulty: a player who aims
// roughly at the enemies. Each try fires every granted shot in a random
// order, each at a random angle within 45 degrees of the line from the archer
// to the middle of the enemies and a random strength from 0.2 (the weakest
// that fires) to 1, once the world rests from the shot before.
#include <cstdint>
#include <string>
#include <vector>

#include "app/solver/plan_simulation.h"
#include "app/solver/shot.h"
#include "app/solver/simulation_pool.h"

namespace rb {

struct RandomPlayResult {
    int tries = 0;
    int wins = 0;
    double share() const { return tries ? static_cast<double>(wins) / tries : 0; }
};

// The plan of one try; the same seed gives the same plan.
std::vector<Shot> randomPlan(const LevelFacts& facts, std::uint64_t seed);
RandomPlayResult randomPlay(const std::string& level, const LevelFacts& facts, int tries,
                            SimulationPool& pool);

}  // namespace rb
