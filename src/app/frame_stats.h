#pragma once
// What a benchmark collects about a run of frames: their wall times, the
// allocations they made, the physics steps inside them.
#include <algorithm>
#include <vector>

namespace rb {

struct FrameStats {
    std::vector<double> seconds;  // wall time of each frame
    long long allocations = 0;
    double stepSeconds = 0;   // the engine's physics steps
    double box2dSeconds = 0;  // the Box2D steps inside them
    // Per frame with a physics step: the engine's steps over Box2D's in it.
    std::vector<double> stepRatios;

    int frames() const { return static_cast<int>(seconds.size()); }
    double total() const {
        double sum = 0;
        for (double s : seconds) sum += s;
        return sum;
    }
    // The q-quantile (0.5 median, 0.99 p99) of the frame times, or 0.
    double quantile(double q) const {
        if (seconds.empty()) return 0;
        std::vector<double> sorted = seconds;
        std::sort(sorted.begin(), sorted.end());
        const auto last = static_cast<double>(sorted.size() - 1);
        return sorted[static_cast<size_t>(std::clamp(q * last + 0.5, 0.0, last))];
    }
    // Simulated seconds per wall second, at `frameSeconds` of game time a frame.
    double speed(double frameSeconds) const {
        const double wall = total();
        return wall > 0 ? frames() * frameSeconds / wall : 0;
    }
    double stepOverBox2d() const { return box2dSeconds > 0 ? stepSeconds / box2dSeconds : 0; }
    // The median of those ratios: where Box2D takes a microsecond, one
    // preempted step would swing the ratio of the sums.
    double medianStepOverBox2d() const {
        if (stepRatios.empty()) return 0;
        std::vector<double> sorted = stepRatios;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
    // The part of the frames' wall time spent inside Box2D's own steps.
    double box2dShare() const {
        const double wall = total();
        return wall > 0 ? box2dSeconds / wall : 0;
    }
    double allocationsPerFrame() const {
        return frames() ? static_cast<double>(allocations) / frames() : 0;
    }
};

}  // namespace rb
