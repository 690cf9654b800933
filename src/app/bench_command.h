#pragma once
// `ravelbrook bench`: the performance table of this machine, per designed
// level and for the whole program, with the targets each figure answers to.
#include <string>
#include <vector>

namespace rb {

// Returns the exit status: 0 when it ran (whether or not targets were met),
// 2 for bad arguments.
int runBench(const std::vector<std::string>& args);

}  // namespace rb
