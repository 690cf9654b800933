/*
 * Turns the command line into a run of the program and its exit status. run picks the command; for
 * `sim` and `play` it parses the options, checks the folders and files they name, and then starts
 * the work, so a bad option is reported before a game host exists. `bench` and `solve` get their
 * arguments unparsed. The checks print their own complaint and return false, and the caller turns
 * that into kExitMalformed. runSim combines the results of the script, the screenshot and the
 * final save into one status.
 */
#include "app/command_line.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/bench_command.h"
#include "app/game_host.h"
#include "app/play_window.h"
#include "app/scenario_platform_commands.h"
#include "app/scenario_runner.h"
#include "app/scenario_script.h"
#include "app/solver/solve_command.h"

namespace rb {

namespace {

// Returns the status for a malformed command, so callers can print the help and leave in one
// statement.
int usage() {
    std::fprintf(stderr,
                 "usage: ravelbrook play [--scene NAME] [--data-dir DIR] [--verbose]\n"
                 "       ravelbrook sim [--data-dir DIR] [--clock \"YYYY-MM-DD HH:MM\"] "
                 "[--screenshot FILE] [--size WxH] SCRIPT\n"
                 "       ravelbrook bench [--levels A,B,...] [--quick]\n"
                 "       ravelbrook solve LEVEL [--budget SECONDS] [--jobs N] | --verify LEVEL "
                 "[N] | --report [LEVELS]\n");
    return kExitMalformed;
}

struct Options {
    std::string scene;
    std::string dataDir;
    std::string clock;
    std::string screenshot;
    std::string script;
    // Kept apart from dataDir so that an empty name given by the user is refused by checkDataDir
    // instead of passing for an absent option.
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
    // The fourth conversion is there to fail: `1280x720` fills three values, while `1280x720p`
    // fills four and is refused. The caller's width and height are written after the range check,
    // so a refused size leaves them as they were.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x') return false;
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
}

// Returns false so that a failing check can print and return in one statement.
bool complain(const std::string& what) {
    std::fprintf(stderr, "ravelbrook: %s\n", what.c_str());
    return false;
}

// wantScript is true for `sim` and false for `play`. An option of the other command matches no
// branch and ends as an unknown argument. When an option is repeated, the last value stands.
bool parseOptions(const std::vector<std::string>& args, bool wantScript, Options& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as it is, even if it begins with `--`, and moves the loop's
        // index past it. `a` still refers to the option itself, so the message names the right
        // one.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) return complain(a + " needs a value");
            into = args[++i];
            return true;
        };
        if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--exit-after-first-frame" && !wantScript) {
            o.exitAfterFirstFrame = true;
        } else if (a == "--scene" && !wantScript) {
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
            // The first argument without a leading `--` is the script; a second one falls through
            // to the unknown argument message.
            o.script = a;
        } else {
            return complain("unknown argument '" + a + "'");
        }
    }
    if (wantScript && o.script.empty()) return complain("sim: no script given");
    return true;
}

// A data folder must be one we can make and use; an empty name would mean a
// store in memory that the player never asked for.
bool checkDataDir(const std::string& dir) {
    namespace fs = std::filesystem;
    if (dir.empty()) return complain("--data-dir needs a folder name, not an empty text");
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The test is whether a folder is there now. The return value of create_directories would not
    // do, as it is false for a folder that already existed.
    if (!fs::is_directory(dir, ec))
        return complain("--data-dir " + dir + " cannot be used as a folder" +
                        (ec ? " (" + ec.message() + ")" : std::string()));
    return true;
}

// The screenshot may replace a regular file, never the script being run; the
// PNG writer refuses links and other kinds of file itself.
bool checkScreenshot(const std::string& path, const std::string& script) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (path.empty()) return complain("--screenshot needs a file name");
    // Tested before is_directory, which follows links and would call a link to a folder a folder.
    if (fs::is_symlink(path, ec))
        return complain("--screenshot " + path +
                        " is a symbolic link; it is never written through");
    if (fs::is_directory(path, ec)) return complain("--screenshot " + path + " is a folder");
    // Compares the files themselves, so `./a.txt` and `a.txt` count as the same. If the screenshot
    // does not exist yet, this is false and the check goes on.
    if (fs::equivalent(path, script, ec))
        return complain("--screenshot " + path + " is the script itself");
    const fs::path folder = fs::path(path).parent_path();
    // A bare file name has an empty parent path and means the current folder, so it needs no
    // check.
    if (!folder.empty() && !fs::is_directory(folder, ec))
        return complain("--screenshot " + path + ": no folder " + folder.string());
    return true;
}

int runSim(const Options& o) {
    ScenarioScript script;
    std::string error;
    // Loaded before the host is built, so a malformed script stops the run early. The error goes
    // to stdout as JSON and to stderr as plain text.
    if (!script.load(o.script, error)) {
        std::cout << jsonText(Json{{"error", error}}) << std::endl;
        std::fprintf(stderr, "%s\n", error.c_str());
        return kExitMalformed;
    }
    LocalTime start;  // 2026-06-15 12:00 unless told otherwise
    if (!o.clock.empty() &&
        !parseClockText(o.clock, start.year, start.month, start.day, start.hour, start.minute)) {
        complain("sim: --clock needs \"YYYY-MM-DD HH:MM\"");
        return kExitMalformed;
    }
    // Both clocks are declared before the host, which is given pointers to them, so they outlive
    // it.
    ManualWallClock wall;
    ManualDeviceClock device(start);
    GameHostOptions options;
    options.dataDir = o.dataDir;  // empty: a fresh store in memory
    options.verbose = o.verbose;
    options.wallClock = &wall;
    options.deviceClock = &device;
    // Zero means that `--size` was not given, and the host keeps its default screen.
    if (o.width > 0) {
        options.screenWidth = o.width;
        options.screenHeight = o.height;
    }
    GameHost host(options);
    ScenarioRunner runner(host, wall, device, std::cout);
    addPlatformScenarioCommands(host, runner);
    int status = runner.run(script);
    // A malformed run gets no screenshot. A screenshot that cannot be written replaces the status,
    // even that of a failed expectation.
    if (!o.screenshot.empty() && status != kExitMalformed &&
        !saveScreenshot(host, o.screenshot, o.width, o.height, &error)) {
        complain("sim: could not write the screenshot: " + error);
        status = kExitMalformed;
    }
    // The final save, while the debug log still prints.
    if (!host.saveProgress(error)) {
        std::cout.flush();
        complain("sim: " + error);
        // A failed save replaces only success; an earlier failure keeps its own status.
        if (status == 0) status = kExitNotSaved;
    }
    std::cout.flush();
    return status;
}

int run(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string command = argv[1];
    // Safe to form with argc of 2, where both ends are equal and the list is empty.
    const std::vector<std::string> args(argv + 2, argv + argc);
    Options o;
    if (command == "sim") {
        if (!parseOptions(args, true, o)) return usage();
        if (o.dataDirGiven && !checkDataDir(o.dataDir)) return kExitMalformed;
        if (!o.screenshot.empty() && !checkScreenshot(o.screenshot, o.script))
            return kExitMalformed;
        return runSim(o);
    }
    if (command == "play") {
        if (!parseOptions(args, false, o)) return usage();
        if (o.dataDirGiven && !checkDataDir(o.dataDir)) return kExitMalformed;
        // Without `--data-dir`, `play` uses the player's default folder, whereas `sim` passes an
        // empty name on to its host.
        return runPlayWindow(o.scene, o.dataDirGiven ? o.dataDir : PrefStore::defaultDataDir(),
                             o.verbose, o.exitAfterFirstFrame);
    }
    if (command == "bench") return runBench(args);
    if (command == "solve") return runSolve(args);
    return usage();
}

}  // namespace

int runCommandLine(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        // Nothing should throw this far; if something does, say so plainly.
        std::fprintf(stderr, "ravelbrook: internal error: %s\n", e.what());
        return kExitInternalError;
    }
}

}  // namespace rb
