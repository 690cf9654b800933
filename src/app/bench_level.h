#pragma once
// One designed level under the benchmark: its loads, a minute left alone,
// and a replay of its stored solution or win scenario.
#include <string>
#include <vector>

#include "app/frame_stats.h"

namespace rb {

struct LevelBench {
    std::string name;
    double coldLoadSeconds = 0;  // the first load in a fresh runtime, median of the runs
    double warmLoadSeconds = 0;  // median of the loads after it
    FrameStats idle;             // left alone for a minute
    FrameStats idleAtRest;       // the last ten seconds of that minute
    int awakeAtRest = 0;         // moving bodies still awake when the minute ends
    FrameStats shots;            // the replay of median wall time, frame by frame
    std::string replay;          // the script replayed, empty when none
    bool replayWon = false;
};

// The scenes of the build list that are levels with a level state: found in
// the content, not listed here.
std::vector<std::string> designedLevels(const std::string& assetsDir);

// The script that wins the level: its stored solution when there is one,
// else its win scenario; empty when neither exists.
std::string replayScriptFor(const std::string& assetsDir, const std::string& level);

// Cold loads and replays are run `runs` times.
LevelBench benchLevel(const std::string& assetsDir, const std::string& level, int warmLoads,
                      int runs);

}  // namespace rb
