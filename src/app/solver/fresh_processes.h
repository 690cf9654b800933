#pragma once
// Runs this program again as new processes, each with nothing inherited but
// its arguments (a fresh address space, as `ravelbrook sim` runs in CTest),
// and collects what each printed.
#include <string>
#include <vector>

namespace rb {

// The program to run: this one (/proc/self/exe) unless set, as the tests do,
// since they run inside a test program of their own.
void setFreshProgram(std::string path);

struct FreshRun {
    std::string output;  // its standard output
    int status = -1;     // its exit status; -1 when it did not start or was killed
};

// Runs `ravelbrook ARGS...` `count` times, at most `jobs` at once.
std::vector<FreshRun> runFreshProcesses(const std::vector<std::string>& args, int count, int jobs);

}  // namespace rb
