/*
 * Measures one level with fresh hosts for each part, so that no part inherits loaded content or
 * moved bodies from the one before. Loads are timed first, then a minute without input, then the
 * replays of a winning script. The two phases of the minute are recorded apart and joined at the
 * end, and the replays are sorted so that one whole run supplies all the shot figures. The level
 * list comes from loading each scene with a level's name and looking for its state.
 */
#include "app/bench_level.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>
#include <streambuf>

#include "app/bench_host.h"
#include "app/frame_meter.h"
#include "app/scenario_platform_commands.h"
#include "app/scenario_runner.h"
#include "app/scenario_script.h"
#include "game/shared_words.h"
#include "level/GameManager.h"
#include "platform/physics/rigidbody2d.h"

namespace rb {

namespace {

// 3600 frames, of which those from index 3000 on go to idleAtRest.
constexpr int kIdleFrames = 60 * 60;    // a minute left alone
constexpr int kAtRestFrames = 10 * 60;  // of which the last ten seconds

double secondsOf(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

bool hasLevelState(Runtime& rt) {
    return rt.findObjectOfType<GameManager>() != nullptr;
}

// Swallows what the scenario runner prints.
class NullBuffer final : public std::streambuf {
protected:
    // Returning the character tells the stream that it was written, so the runner's stream stays
    // good.
    int overflow(int c) override { return c; }
};

}  // namespace

std::vector<std::string> designedLevels(const std::string& assetsDir) {
    BenchHost bench(assetsDir);
    Runtime& rt = bench.host().runtime();
    std::vector<std::string> levels;
    for (int i = 0; i < rt.buildList().size(); ++i) {
        const std::string& name = rt.buildList().nameAt(i);
        if (!scenes::isLevel(name)) continue;
        // A level name is not enough: the scene must load and hold a GameManager to be listed.
        if (rt.loadSceneNow(name) && hasLevelState(rt)) levels.push_back(name);
    }
    return levels;
}

std::string replayScriptFor(const std::string& assetsDir, const std::string& level) {
    namespace fs = std::filesystem;
    const fs::path assets(assetsDir);
    for (const fs::path& p :
         {assets / "solutions" / (level + ".txt"),
          assets.parent_path() / "tests" / "scenarios" / "levels" / (level + "_win.txt")}) {
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

LevelBench benchLevel(const std::string& assetsDir, const std::string& level, int warmLoads,
                      int runs) {
    LevelBench out;
    out.name = level;
    using Clock = std::chrono::steady_clock;

    FrameStats cold;
    for (int run = 0; run < runs; ++run) {
        // A fresh runtime has read no scene or template yet.
        BenchHost bench(assetsDir);
        Runtime& rt = bench.host().runtime();
        auto start = Clock::now();
        rt.loadSceneNow(level);
        cold.seconds.push_back(secondsOf(Clock::now() - start));
        // Warm loads are timed in the first run only, where the cold load has just been made.
        if (run > 0) continue;
        FrameStats loads;
        for (int i = 0; i < warmLoads; ++i) {
            start = Clock::now();
            rt.loadSceneNow(level);
            loads.seconds.push_back(secondsOf(Clock::now() - start));
        }
        out.warmLoadSeconds = loads.quantile(0.5);
    }
    out.coldLoadSeconds = cold.quantile(0.5);

    {
        BenchHost bench(assetsDir);
        bench.host().runtime().loadSceneNow(level);
        FrameMeter meter(bench.host().physics());
        // Reserved up front so that recording does not regrow the vector between frames. idle gets
        // room for the whole minute because the last 600 frames are appended to it below.
        out.idle.seconds.reserve(kIdleFrames);
        out.idleAtRest.seconds.reserve(kAtRestFrames);
        for (int i = 0; i < kIdleFrames; ++i) {
            FrameStats& into = i < kIdleFrames - kAtRestFrames ? out.idle : out.idleAtRest;
            meter.begin();
            bench.frame();
            meter.end(into);
        }
        std::vector<Rigidbody2D*> bodies;
        bench.host().runtime().findObjectsOfType(bodies);
        for (const Rigidbody2D* b : bodies)
            out.awakeAtRest += b->bodyType() != BodyType::Static && b->isAwake();
        // The minute as a whole: the settling and the rest.
        out.idle.seconds.insert(out.idle.seconds.end(), out.idleAtRest.seconds.begin(),
                                out.idleAtRest.seconds.end());
        // The sums have to be joined along with the frame times, or figures per frame would divide
        // the totals of the first 50 s by 60 s of frames.
        out.idle.allocations += out.idleAtRest.allocations;
        out.idle.stepSeconds += out.idleAtRest.stepSeconds;
        out.idle.box2dSeconds += out.idleAtRest.box2dSeconds;
    }

    out.replay = replayScriptFor(assetsDir, level);
    ScenarioScript script;
    std::string error;
    if (out.replay.empty() || !script.load(out.replay, error)) return out;
    // A replay is a second or two: one preempted frame would decide its
    // figures, so the run of median wall time stands for them all.
    std::vector<FrameStats> replays(static_cast<size_t>(runs));
    out.replayWon = true;
    for (FrameStats& shots : replays) {
        BenchHost bench(assetsDir);
        NullBuffer nothing;
        std::ostream quiet(&nothing);
        ScenarioRunner runner(bench.host(), bench.wall(), bench.device(), quiet);
        addPlatformScenarioCommands(bench.host(), runner);
        FrameMeter meter(bench.host().physics());
        shots.seconds.reserve(4096);
        runner.watchFrames([&] { meter.begin(); }, [&] { meter.end(shots); });
        // run comes first in the condition, so later runs still take place after a failed one; the
        // replay counts as won only when all runs return 0.
        out.replayWon = runner.run(script) == 0 && out.replayWon;
    }
    std::sort(replays.begin(), replays.end(),
              [](const FrameStats& a, const FrameStats& b) { return a.total() < b.total(); });
    // The middle run after sorting by total time: index 3 of 7.
    out.shots = std::move(replays[replays.size() / 2]);
    return out;
}

}  // namespace rb
