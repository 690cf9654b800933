#pragma once
// Runs other programs for the benchmark: this one again (start-up, peak
// memory) and a virtual X display for the window when there is none.
#include <string>
#include <utility>
#include <vector>

namespace rb {

struct ProcessRun {
    bool started = false;
    int status = -1;       // exit status, -1 when it did not exit normally
    double seconds = 0;    // from the start to `untilLine` (or to its exit)
    bool sawLine = false;  // whether it printed `untilLine`
    long peakResidentKb = 0;
};

using Environment = std::vector<std::pair<std::string, std::string>>;

// Runs `argv` with this environment plus `extra`, its output discarded.
// With `untilLine`, the time is taken when the program prints that line.
ProcessRun runProcess(const std::vector<std::string>& argv, const Environment& extra = {},
                      const std::string& untilLine = {});

// The peak resident memory of `argv`, in kB, as /usr/bin/time reports it
// (a child's own figure from wait4 would include the memory of this process,
// which it started as a copy of); 0 when that tool is missing or it failed.
long peakResidentKb(const std::vector<std::string>& argv, const Environment& extra = {});

// This program's own path.
std::string selfPath();

// An X server of our own (Xvfb) while DISPLAY is unset; ended when this goes.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", or empty when there is no display to be had.
    const std::string& name() const { return name_; }
    bool ours() const { return pid_ > 0; }

private:
    int pid_ = -1;
    std::string name_;
};

}  // namespace rb
