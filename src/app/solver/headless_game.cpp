/*
 * Joins a game host, two manual clocks and a scenario runner whose output is swallowed; the host
 * is given pointers to the clocks, so they must be declared before it.
 */
#include "app/solver/headless_game.h"

#include "app/scenario_platform_commands.h"
#include "app/scenario_script.h"

namespace rb {

HeadlessGame::HeadlessGame()
    : host_(options()), out_(&nothing_), runner_(host_, wall_, device_, out_) {
    addPlatformScenarioCommands(host_, runner_);
}

GameHostOptions HeadlessGame::options() {
    GameHostOptions o;
    o.wallClock = &wall_;
    o.deviceClock = &device_;
    return o;
}

int HeadlessGame::run(const std::string& text) {
    ScenarioScript script;
    std::string error;
    if (!script.parse(text, error)) return 2;
    return runner_.run(script);
}

}  // namespace rb
