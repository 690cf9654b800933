/*
 * Measures the program from outside and the preference store from inside. benchStartup launches
 * this same executable as child processes, varies the script or environment to isolate a cost, and
 * keeps medians so that one stray slow run does not move the result. The windowed figures need a
 * virtual display and come last, so without one the `sim` figures still come back. benchStore
 * times its loops in this process, and runWindowBaseline is the child's side of the baseline that
 * benchStartup launches.
 */
#include "app/bench_program.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "app/bench_process.h"
#include "app/frame_stats.h"
#include "game/shared_words.h"
#include "platform/prefs/pref_store.h"
#include "platform/render/draw_list.h"
#include "platform/render/picture_library.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"

namespace rb {

namespace {

namespace fs = std::filesystem;

// A directory of our own under the temp dir, removed with its contents.
class TempDir {
public:
    TempDir() {
        std::random_device random;
        path_ = fs::temp_directory_path() / ("ravelbrook-bench-" + std::to_string(random()));
        fs::create_directories(path_);
    }
    // Passes an error_code so that a failed removal is ignored rather than thrown out of the
    // destructor.
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // A copy would remove the same directory as soon as either object went away.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

// Median times of `runs` runs that exited 0.
template <class Run>
double medianSeconds(int runs, Run run) {
    FrameStats times;
    for (int i = 0; i < runs; ++i) {
        const ProcessRun r = run(i);
        // A failed run is left out, not counted as zero, so fewer than `runs` values may reach the
        // median.
        if (r.started && r.status == 0 && (r.sawLine || r.seconds > 0))
            times.seconds.push_back(r.seconds);
    }
    return times.quantile(0.5);
}

// Median peak memory of `runs` runs, in kB.
long medianPeak(int runs, const std::vector<std::string>& argv, const Environment& env = {}) {
    // FrameStats is borrowed for its quantile; `seconds` holds kilobytes here.
    FrameStats peaks;
    for (int i = 0; i < runs; ++i)
        if (const long kb = peakResidentKb(argv, env); kb > 0)
            peaks.seconds.push_back(static_cast<double>(kb));
    return static_cast<long>(peaks.quantile(0.5));
}

}  // namespace

StartupBench benchStartup(const std::string& levelScript, int runs) {
    StartupBench out;
    const TempDir temp;
    const std::string self = selfPath();
    const std::string menu = (temp / "menu.txt").string();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a child reads it.
    std::ofstream(menu) << "load MainMenu\n";

    // Once so that the picture cache is there, as at every launch but the first.
    runProcess({self, "sim", menu});
    out.simSeconds = medianSeconds(runs, [&](int) { return runProcess({self, "sim", menu}); });
    // The run number gives each run an empty cache folder of its own; with a shared one, the
    // second run would find the first one's cache.
    out.simFirstRunSeconds = medianSeconds(runs, [&](int i) {
        const std::string cache = (temp / ("cache" + std::to_string(i))).string();
        return runProcess({self, "sim", menu}, {{"XDG_CACHE_HOME", cache}});
    });
    out.simPeakKb = medianPeak(runs, {self, "sim", menu});
    if (!levelScript.empty()) {
        out.simLevelScript = levelScript;
        // Half as many runs, but at least one: 5 gives 2, and 1 gives 1 rather than 0.
        out.simLevelPeakKb = medianPeak(std::max(1, runs / 2), {self, "sim", levelScript});
    }

    const VirtualDisplay display;
    if (display.name().empty()) return out;
    const Environment env{{"DISPLAY", display.name()}};
    const std::string data = (temp / "data").string();
    const std::vector<std::string> play{self, "play", "--exit-after-first-frame", "--data-dir",
                                        data};
    // The awaited text must match what the child prints; runWindowBaseline prints the same line
    // for its own measurement.
    out.playSeconds =
        medianSeconds(runs, [&](int) { return runProcess(play, env, "first frame"); });
    out.window = out.playSeconds > 0;
    out.windowBaselineSeconds = medianSeconds(runs, [&](int) {
        return runProcess({self, "bench", "--window-baseline"}, env, "first frame");
    });
    out.playPeakKb = medianPeak(runs, play, env);
    std::vector<std::string> level = play;
    level.insert(level.end(), {"--scene", "Level11"});
    out.playLevelPeakKb = medianPeak(runs, level, env);
    out.windowBaselinePeakKb = medianPeak(runs, {self, "bench", "--window-baseline"}, env);
    return out;
}

StoreBench benchStore() {
    StoreBench out;
    // Declared before the store, so the store is destroyed first and its directory is removed
    // after it.
    const TempDir temp;
    PrefStore store((temp / PrefStore::kFileName).string());
    // Star counts cycle through 1, 2, 3, 0, so level 7, read below, holds 3.
    for (int n = 1; n <= 60; ++n) store.setInt(keys::levelStars(scenes::level(n)).name, n % 4);
    using Clock = std::chrono::steady_clock;
    const auto per = [](Clock::time_point start, int count) {
        return std::chrono::duration<double>(Clock::now() - start).count() / count;
    };
    constexpr int kReads = 1'000'000, kWrites = 100'000, kSteps = 10'000;
    long long sink = 0;
    auto start = Clock::now();
    // The key is built once outside the loop, so the read figure leaves out key building; the menu
    // step below includes it.
    const IntKey stars7 = keys::levelStars(scenes::level(7));
    for (int i = 0; i < kReads; ++i) sink += store.getInt(stars7.name, stars7.absent);
    out.readSeconds = per(start, kReads);
    start = Clock::now();
    for (int i = 0; i < kWrites; ++i) store.setInt(keys::Gold.name, i);
    out.writeSeconds = per(start, kWrites);
    start = Clock::now();
    for (int i = 0; i < kSteps; ++i) {
        int sum = 0;
        for (int n = 1; n <= 60; ++n) {
            const IntKey stars = keys::levelStars(scenes::level(n));
            sum += store.getInt(stars.name, stars.absent);
        }
        store.setInt(keys::Star.name, sum);
    }
    out.menuStepSeconds = per(start, kSteps);
    if (sink < 0) std::printf("%lld\n", sink);  // keeps the reads
    return out;
}

int runWindowBaseline() {
    std::string error;
    auto window = SdlWindow::open({}, error);
    if (!window) {
        std::fprintf(stderr, "ravelbrook: cannot open a window: %s\n", error.c_str());
        return 1;
    }
    PictureLibrary none;
    SdlRenderer renderer(window->sdlRenderer(), none);
    DrawList list;
    renderer.draw(list);
    window->present();
    // Printed after present(), so the line marks a frame already shown. The flush matters because
    // stdout to a pipe is block-buffered and the waiting parent would otherwise see the line only
    // at exit.
    std::printf("first frame\n");
    std::fflush(stdout);
    return 0;
}

}  // namespace rb
