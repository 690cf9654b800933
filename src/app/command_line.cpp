#include "app/command_line.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/bench_command.h"
#include "app/game_host.h"
#include "app/play_window.h"
#include "app/scenario_platform_commands.h"
#include "app/scenario_runner.h"
#include "app/scenario_script.h"

namespace rb {

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: ravelbrook play [--scene NAME] [--data-dir DIR] [--verbose]\n"
                 "       ravelbrook sim [--data-dir DIR] [--clock \"YYYY-MM-DD HH:MM\"] "
                 "[--screenshot FILE] [--size WxH] SCRIPT\n"
                 "       ravelbrook bench [--levels A,B,...] [--quick]\n");
    return 2;
}

struct Options {
    std::string scene;
    std::string dataDir;
    std::string clock;
    std::string screenshot;
    std::string script;
    bool dataDirGiven = false;
    bool verbose = false;
    bool exitAfterFirstFrame = false;  // play: for start-up benchmarks
    int width = 0;                     // --size: the screen of the run and its screenshot
    int height = 0;
};

// "1280x720": both sides from 16 to 8192 pixels.
bool parseSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x') return false;
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
}

bool parseOptions(const std::vector<std::string>& args, bool wantScript, Options& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "ravelbrook: %s needs a value\n", a.c_str());
                return false;
            }
            into = args[++i];
            return true;
        };
        if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--exit-after-first-frame" && !wantScript) {
            o.exitAfterFirstFrame = true;
        } else if (a == "--scene") {
            if (!value(o.scene)) return false;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
            o.dataDirGiven = true;
        } else if (a == "--clock" && wantScript) {
            if (!value(o.clock)) return false;
        } else if (a == "--screenshot" && wantScript) {
            if (!value(o.screenshot)) return false;
        } else if (a == "--size" && wantScript) {
            std::string size;
            if (!value(size)) return false;
            if (!parseSize(size, o.width, o.height)) {
                std::fprintf(stderr,
                             "ravelbrook sim: --size needs WxH, 16 to 8192 pixels a side, "
                             "not '%s'\n",
                             size.c_str());
                return false;
            }
        } else if (wantScript && o.script.empty() && a.rfind("--", 0) != 0) {
            o.script = a;
        } else {
            std::fprintf(stderr, "ravelbrook: unknown argument '%s'\n", a.c_str());
            return false;
        }
    }
    if (wantScript && o.script.empty()) {
        std::fprintf(stderr, "ravelbrook sim: no script given\n");
        return false;
    }
    return true;
}

int runSim(const Options& o) {
    ScenarioScript script;
    std::string error;
    if (!script.load(o.script, error)) {
        std::cout << Json{{"error", error}}.dump() << std::endl;
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    LocalTime start;  // 2026-06-15 12:00 unless told otherwise
    if (!o.clock.empty() &&
        !parseClockText(o.clock, start.year, start.month, start.day, start.hour, start.minute)) {
        std::fprintf(stderr, "ravelbrook sim: --clock needs \"YYYY-MM-DD HH:MM\"\n");
        return 2;
    }
    ManualWallClock wall;
    ManualDeviceClock device(start);
    GameHostOptions options;
    options.dataDir = o.dataDir;  // empty: a fresh store in memory
    options.verbose = o.verbose;
    options.wallClock = &wall;
    options.deviceClock = &device;
    if (o.width > 0) {
        options.screenWidth = o.width;
        options.screenHeight = o.height;
    }
    GameHost host(options);
    ScenarioRunner runner(host, wall, device, std::cout);
    addPlatformScenarioCommands(host, runner);
    const int status = runner.run(script);
    if (!o.screenshot.empty() && status != 2 &&
        !saveScreenshot(host, o.screenshot, o.width, o.height)) {
        std::fprintf(stderr, "ravelbrook sim: could not write %s\n", o.screenshot.c_str());
        return 2;
    }
    return status;
}

}  // namespace

int runCommandLine(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    Options o;
    if (command == "sim") {
        if (!parseOptions(args, true, o)) return usage();
        return runSim(o);
    }
    if (command == "play") {
        if (!parseOptions(args, false, o)) return usage();
        return runPlayWindow(o.scene, o.dataDirGiven ? o.dataDir : PrefStore::defaultDataDir(),
                             o.verbose, o.exitAfterFirstFrame);
    }
    if (command == "bench") return runBench(args);
    return usage();
}

}  // namespace rb
