#pragma once
// The stress scene: Level1 with 64 standing stickmen, 10 ropes of 20 pieces
// and 1,600 UI images added, played for ten seconds with an aim and a shot.
#include <string>

#include "app/frame_stats.h"

namespace rb {

class BenchHost;

struct StressBench {
    FrameStats frames;  // logic and physics only
    bool built = false;
};

// Adds the stress load to the running scene; false when the content lacks
// what it needs (the Enemy template, a canvas).
bool addStressLoad(BenchHost& bench);

StressBench benchStress(const std::string& assetsDir);

}  // namespace rb
