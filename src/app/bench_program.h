#pragma once
// The figures of the whole program, measured once: start-up to the menu's
// first frame, peak memory, the store.
#include <string>

namespace rb {

struct StartupBench {
    double simSeconds = 0;          // `sim` of "load MainMenu", to its exit
    double simFirstRunSeconds = 0;  // the same with no picture cache yet
    long simPeakKb = 0;
    long simLevelPeakKb = 0;  // `sim` replaying a level
    std::string simLevelScript;
    bool window = false;               // whether a display was there for `play`
    double playSeconds = 0;            // `play` to its first presented frame
    double windowBaselineSeconds = 0;  // a bare window and its GL driver to their first frame
    long playPeakKb = 0;
    long playLevelPeakKb = 0;       // `play --scene Level11` to its first frame
    long windowBaselinePeakKb = 0;  // a window, its GL renderer and one frame: no game
};

struct StoreBench {
    double readSeconds = 0;
    double writeSeconds = 0;
    double menuStepSeconds = 0;  // 60 reads with their keys built, and a write
};

StartupBench benchStartup(const std::string& levelScript, int runs);
StoreBench benchStore();

// `ravelbrook bench --window-baseline`: opens the window, presents one empty
// frame and prints "first frame"; what the window and GL driver cost alone.
int runWindowBaseline();

}  // namespace rb
