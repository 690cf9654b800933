#pragma once
// The solutions shipped with the levels: assets/solutions/LevelN.txt, each a
// scenario script that wins its level with three stars on a fresh store.
#include <cstdint>
#include <string>

namespace rb {

// The file of a level's solution; empty for a name that is not "Level" + N.
std::string solutionPath(const std::string& level);
// The file's text; false with an error naming the file when it cannot be read.
bool readSolution(const std::string& level, std::string& text, std::string& error);
// Shots the script fires (its `aim` lines).
int shotsIn(const std::string& script);

struct Replay {
    bool ran = false;        // false: the replay crashed
    int status = 0;          // as `sim` would exit: 0 every expectation held
    std::uint64_t hash = 0;  // the world at the end
};

// Runs the script as `sim` would, in this process.
Replay replayScript(const std::string& text);

}  // namespace rb
