#pragma once
// A headless game for benchmarks: virtual clocks that move with the frames,
// a store in memory, no log on the terminal, an ads SDK that answers in its
// own time as in the window.
#include <string>

#include "app/game_host.h"

namespace rb {

class BenchHost {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    explicit BenchHost(const std::string& assetsDir, int width = 1920, int height = 1080);

    GameHost& host() { return host_; }
    ManualWallClock& wall() { return wall_; }
    ManualDeviceClock& device() { return device_; }
    // One frame of 1/60 s with the clocks moving along.
    void frame();

private:
    GameHostOptions options(const std::string& assetsDir, int width, int height);

    ManualWallClock wall_;
    ManualDeviceClock device_;
    GameHost host_;
};

}  // namespace rb
