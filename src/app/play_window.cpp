#include "app/play_window.h"

#include <cstdio>

#include "app/game_host.h"
#include "app/scenario_runner.h"

namespace rb {

int runPlayWindow(const std::string& scene, const std::string& dataDir) {
    GameHostOptions options;
    options.dataDir = dataDir;
    GameHost host(options);
    // Until the window exists the menu runs headless for a moment.
    const std::string start = scene.empty() ? "MainMenu" : scene;
    std::string error;
    if (!host.runtime().loadSceneNow(start, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    for (int i = 0; i < 60; ++i) host.runtime().runFrame(1.0f / 60);
    std::fprintf(stderr, "ravelbrook: ran '%s' headless for one second (no window yet)\n",
                 start.c_str());
    return 0;
}

void addPlatformScenarioCommands(GameHost&, ScenarioRunner&) {}

bool saveScreenshot(GameHost&, const std::string&) { return false; }

}  // namespace rb
