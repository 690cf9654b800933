#pragma once
// `ravelbrook solve`: finds the shots that win a level and prints them as a
// scenario script; `--verify` replays a level's stored solution and checks
// that every replay ends in the same world; `--report` prints the difficulty
// table of the designed levels.
#include <string>
#include <vector>

namespace rb {

// Returns the exit status: 0 done, 1 not solved or not verified, 2 bad arguments.
int runSolve(const std::vector<std::string>& args);

}  // namespace rb
