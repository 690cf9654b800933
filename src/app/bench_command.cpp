/*
 * Runs the benchmarks one after another, prints their figures as they come and ends with a table
 * of targets. The levels are measured first; their figures go into a printed row and into running
 * worst cases, and one winning replay is kept for the whole-program runs. The stress scene, drawn
 * frames, start-up and store follow. The targets are built last because they need the worst cases
 * over the levels, and where there is no window, no replay or no stress scene, the targets that
 * rest on it are left out.
 */
#include "app/bench_command.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <thread>

#include "app/bench_drawing.h"
#include "app/bench_level.h"
#include "app/bench_program.h"
#include "app/bench_stress.h"
#include "app/game_host.h"
#include "game/shared_words.h"

namespace rb {

namespace {

// Simulated seconds per frame, for speed(); it has to match BenchHost::kFrameSeconds, by which the
// frames advance.
constexpr double kFrame = 1.0 / 60;

struct Options {
    std::vector<std::string> levels;  // empty: every designed level
    bool quick = false;
};

// Fills `o` from the arguments, stopping at the first one it does not know. A `--levels` with
// nothing after it ends there too. Repeated lists add up, and names are not checked against the
// content.
bool parse(const std::vector<std::string>& args, Options& o, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--quick") {
            o.quick = true;
        } else if (args[i] == "--levels" && i + 1 < args.size()) {
            // Empty names are dropped: "Level1,,Level3" gives two levels. A list of nothing but
            // commas leaves `levels` empty, which means all the designed ones.
            std::stringstream list(args[++i]);
            for (std::string name; std::getline(list, name, ',');)
                if (!name.empty()) o.levels.push_back(name);
        } else {
            error = "unknown argument '" + args[i] + "'";
            return false;
        }
    }
    return true;
}

double us(double seconds) {
    return seconds * 1e6;
}
double ms(double seconds) {
    return seconds * 1e3;
}
double mib(long kb) {
    return static_cast<double>(kb) / 1024.0;
}

// A target and how the measured figure stands against it.
struct Target {
    std::string what;
    double measured;
    double limit;
    bool atLeast;  // the figure must reach the limit rather than stay under it
    const char* unit;
};

void printTargets(const std::vector<Target>& targets) {
    std::printf("\nTargets\n");
    for (const Target& t : targets) {
        // Reaching the limit exactly counts as met either way, so a limit of 0 allocations is met
        // by 0 and missed by 0.02.
        const bool met = t.atLeast ? t.measured >= t.limit : t.measured <= t.limit;
        std::printf("  %-58s %10.2f %-6s %s %8.2f  %s\n", t.what.c_str(), t.measured, t.unit,
                    t.atLeast ? ">=" : "<=", t.limit, met ? "met" : "MISSED");
    }
}

// The table's word for the replay: where the script came from, told by its path, and whether it
// won. replayScriptFor joins the path with a `solutions` folder, which is what the search looks
// for.
const char* replayKind(const LevelBench& l) {
    if (l.replay.empty()) return "-";
    if (l.replay.find("/solutions/") != std::string::npos)
        return l.replayWon ? "solution" : "sol.FAILED";
    return l.replayWon ? "win" : "win.FAILED";
}

}  // namespace

int runBench(const std::vector<std::string>& args) {
    // Taken only as the sole argument; parse does not know it, so together with others it is an
    // error.
    if (args.size() == 1 && args[0] == "--window-baseline") return runWindowBaseline();
    Options o;
    std::string error;
    if (!parse(args, o, error)) {
        std::fprintf(stderr, "ravelbrook bench: %s\n", error.c_str());
        return 2;
    }
    const std::string assets = GameHost::defaultAssetsDir();
    const std::vector<std::string> levels = o.levels.empty() ? designedLevels(assets) : o.levels;
    // Odd counts, so that a median can be one of the measured values: of 7 replays benchLevel
    // takes the fourth.
    const int warmLoads = o.quick ? 3 : 9;
    const int runs = o.quick ? 3 : 7;

    std::printf("Ravelbrook bench: %u hardware threads; frames of 1/60 s; times are medians\n",
                std::thread::hardware_concurrency());
    std::printf(
        "\nPer designed level (logic and physics, nothing drawn). 'alone': a minute with "
        "no input;\n'shots': its %s replayed. b2d: the engine's physics step over the "
        "Box2D step inside it,\nthe clock readings that time them taken out ('rest': the last "
        "10 s alone, median of its frames);\nb2d %%: the share of the shots' frame time spent in "
        "Box2D itself; awake: "
        "moving bodies still awake after the minute alone.\n\n",
        "stored solution or win scenario");
    std::printf("%-8s %-10s %8s %8s %8s %8s %5s %9s %9s %6s %8s %8s %8s\n", "level", "replay",
                "med us", "p99 us", "alone x", "shots x", "awake", "b2d rest", "b2d shot", "b2d %",
                "cold ms", "warm ms", "alloc/f");

    std::vector<Target> targets;
    // Maxima start at 0 and minima at 1e9, so that real figures replace them. slowestShots still
    // at 1e9 after the loop means that no level had a replay.
    double worstP99 = 0, slowestAlone = 1e9, slowestShots = 1e9, worstRest = 0, worstCold = 0;
    std::string levelScript;
    for (const std::string& name : levels) {
        const LevelBench l = benchLevel(assets, name, warmLoads, runs);
        // Without replayed frames, the row's median, p99 and allocations come from the minute
        // alone, and so does the level's part in worstP99.
        const FrameStats& frames = l.shots.frames() ? l.shots : l.idle;
        std::printf("%-8s %-10s %8.1f %8.1f %8.0f %8.0f %5d %9.2f %9.2f %6.0f %8.2f %8.2f %8.1f\n",
                    name.c_str(), replayKind(l), us(frames.quantile(0.5)),
                    us(frames.quantile(0.99)), l.idle.speed(kFrame), l.shots.speed(kFrame),
                    l.awakeAtRest, l.idleAtRest.medianStepOverBox2d(), l.shots.stepOverBox2d(),
                    100 * l.shots.box2dShare(), ms(l.coldLoadSeconds), ms(l.warmLoadSeconds),
                    frames.allocationsPerFrame());
        // A level takes a while; flushing shows its row before the next one starts.
        std::fflush(stdout);
        worstP99 = std::max(worstP99, frames.quantile(0.99));
        slowestAlone = std::min(slowestAlone, l.idle.speed(kFrame));
        if (l.shots.frames()) slowestShots = std::min(slowestShots, l.shots.speed(kFrame));
        // A level with something still moving is not all asleep.
        if (l.awakeAtRest == 0) worstRest = std::max(worstRest, l.idleAtRest.medianStepOverBox2d());
        worstCold = std::max(worstCold, l.coldLoadSeconds);
        // The first won replay is kept until Level11 wins its own, which then stays: with Level1,
        // Level3 and Level11 won, Level1's script is taken first and Level11's in the end. A
        // failed replay is not used.
        if (l.replayWon && (levelScript.empty() || name == "Level11")) levelScript = l.replay;
    }

    const StressBench stress = benchStress(assets);
    if (stress.built)
        std::printf("%-8s %-10s %8.1f %8.1f %8s %8.0f %5s %9s %9.2f %6.0f %8s %8s %8.1f\n",
                    "stress", "aim+shot", us(stress.frames.quantile(0.5)),
                    us(stress.frames.quantile(0.99)), "-", stress.frames.speed(kFrame), "-", "-",
                    stress.frames.stepOverBox2d(), 100 * stress.frames.box2dShare(), "-", "-",
                    stress.frames.allocationsPerFrame());
    else
        std::printf("stress   (not built: the content lacks the Enemy template or a canvas)\n");
    std::printf(
        "  stress: Level1 + 64 standing stickmen, 10 ropes of 20 pieces, 1600 UI images; "
        "an aim and a shot every 5 s\n");

    // The same level twice, so that what differs between the two sets of figures is the stress
    // load.
    const DrawnFrames drawn = benchDrawnFrames(assets, std::string(scenes::Level1), false);
    const DrawnFrames drawnStress = benchDrawnFrames(assets, std::string(scenes::Level1), true);
    std::printf(
        "\nAllocations per drawn frame (the frame and SDL's software drawing at 1280 x "
        "720)\n");
    std::printf("  Level1: steady %.2f, dragging %.2f;  stress: steady %.2f, dragging %.2f\n",
                drawn.steady.allocationsPerFrame(), drawn.dragging.allocationsPerFrame(),
                drawnStress.steady.allocationsPerFrame(),
                drawnStress.dragging.allocationsPerFrame());

    std::printf("\nThe whole program (%d runs each)\n", runs);
    std::fflush(stdout);
    const StartupBench start = benchStartup(levelScript, runs);
    std::printf(
        "  start-up to the menu's first frame: sim %.0f ms (first run, no picture cache: "
        "%.0f ms)",
        ms(start.simSeconds), ms(start.simFirstRunSeconds));
    if (start.window)
        std::printf(
            ", play %.0f ms\n  (play's window and GL driver alone reach their first "
            "frame in %.0f ms)\n",
            ms(start.playSeconds), ms(start.windowBaselineSeconds));
    else
        std::printf(", play: no display and no Xvfb\n");
    std::printf("  peak resident memory: sim menu %.1f MiB, sim %s %.1f MiB", mib(start.simPeakKb),
                start.simLevelScript.empty() ? "level" : "replay", mib(start.simLevelPeakKb));
    std::printf("\n");
    // The higher of play's two peaks; the bare window's peak is taken off it here and in the
    // targets. A peak of 120 MiB over a bare window of 75 gives 45, within the limit of 48.
    const long playPeak = std::max(start.playPeakKb, start.playLevelPeakKb);
    if (start.window)
        std::printf(
            "  play: menu %.1f MiB, Level11 %.1f MiB; a bare window with its GL driver and "
            "one frame: %.1f MiB,\n  so the game's own share is %.1f MiB at most\n",
            mib(start.playPeakKb), mib(start.playLevelPeakKb), mib(start.windowBaselinePeakKb),
            mib(playPeak - start.windowBaselinePeakKb));
    const StoreBench store = benchStore();
    std::printf(
        "  store: read %.0f ns, write %.0f ns, the menu's step (60 reads, 1 write) %.1f us\n",
        store.readSeconds * 1e9, store.writeSeconds * 1e9, us(store.menuStepSeconds));

    targets.push_back({"sim: first main-menu frame", ms(start.simSeconds), 100, false, "ms"});
    if (start.window)
        targets.push_back(
            {"play under Xvfb: first main-menu frame", ms(start.playSeconds), 250, false, "ms"});
    targets.push_back({"level load, cold (worst level)", ms(worstCold), 3, false, "ms"});
    targets.push_back({"headless speed left alone (slowest level)", slowestAlone, 3000, true, "x"});
    // Still the starting value when no level had a replay; a row would then claim a speed that was
    // not measured.
    if (slowestShots < 1e9)
        targets.push_back(
            {"headless speed while shots fly (slowest level)", slowestShots, 2000, true, "x"});
    targets.push_back(
        {"all-asleep step over raw Box2D (worst level all asleep)", worstRest, 1.2, false, "x"});
    targets.push_back({"logic+physics p99 (worst level)", us(worstP99), 200, false, "us"});
    if (stress.built)
        targets.push_back({"logic+physics p99, stress scene", us(stress.frames.quantile(0.99)), 500,
                           false, "us"});
    targets.push_back({"allocations per steady drawn frame (Level1)",
                       drawn.steady.allocationsPerFrame(), 0, false, "/frame"});
    targets.push_back({"allocations per dragging frame (Level1)",
                       drawn.dragging.allocationsPerFrame(), 0, false, "/frame"});
    // Of sim's menu and level runs, the larger peak is held to the limit.
    targets.push_back({"peak memory of sim (replay)",
                       mib(std::max(start.simPeakKb, start.simLevelPeakKb)), 40, false, "MiB"});
    if (start.window)
        targets.push_back({"peak memory of play above the window and GL driver",
                           mib(playPeak - start.windowBaselinePeakKb), 48, false, "MiB"});
    printTargets(targets);
    return 0;
}

}  // namespace rb
