#pragma once
// The game as `ravelbrook sim` runs it with no options: a fresh store in
// memory, the virtual wall and device clocks at their defaults (2026-06-15
// 12:00), the real pointer path, nothing printed and nothing drawn.
#include <ostream>
#include <streambuf>
#include <string>

#include "app/game_host.h"
#include "app/scenario_runner.h"
#include "platform/core/clocks.h"

namespace rb {

class HeadlessGame {
public:
    HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    Runtime& runtime() { return host_.runtime(); }
    ScenarioRunner& runner() { return runner_; }
    // Runs script text as `sim` would; returns its exit status (2 when malformed).
    int run(const std::string& text);

private:
    // Swallows what the scenario runner prints.
    class NullBuffer final : public std::streambuf {
    protected:
        int overflow(int c) override { return c; }
    };
    GameHostOptions options();

    ManualWallClock wall_;
    ManualDeviceClock device_;
    GameHost host_;
    NullBuffer nothing_;
    std::ostream out_;
    ScenarioRunner runner_;
};

}  // namespace rb
