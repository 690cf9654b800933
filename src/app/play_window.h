#pragma once
// The parts of the command line that need the window back end: the game in a
// window, and screenshots drawn offscreen.
#include <string>

namespace rb {

class GameHost;

// `ravelbrook play`: the game in a window; returns the exit status (1 when
// there is no display to open it on). With exitAfterFirstFrame it prints
// "first frame" once the first frame is on the screen and ends there
// (start-up benchmarks). Progress that could not be saved at the end is said on
// stderr and makes the status 3.
int runPlayWindow(const std::string& scene, const std::string& dataDir, bool verbose = false,
                  bool exitAfterFirstFrame = false);
// Renders the current frame offscreen to a PNG of width x height pixels
// (0: 1280 x 720); see savePng for what it may replace. False and `why` on failure.
bool saveScreenshot(GameHost& host, const std::string& path, int width = 0, int height = 0,
                    std::string* why = nullptr);

}  // namespace rb
