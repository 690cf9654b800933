// Frame-side cost of the preference store: what a behaviour pays per read and
// per write that changes a value, and a frame of the real main menu, whose
// displays re-read the store every physics step.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/game_host.h"
#include "platform/core/clocks.h"
#include "platform/prefs/pref_store.h"

namespace {

class TempStoreFile {
public:
    TempStoreFile() {
        std::random_device random;
        dir_ =
            std::filesystem::temp_directory_path() / ("rb-bench-prefs-" + std::to_string(random()));
    }
    ~TempStoreFile() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempStoreFile(const TempStoreFile&) = delete;
    TempStoreFile& operator=(const TempStoreFile&) = delete;
    std::string path() const { return (dir_ / rb::PrefStore::kFileName).string(); }

private:
    std::filesystem::path dir_;
};

void BM_PrefRead(benchmark::State& state) {
    rb::PrefStore store;
    for (int n = 1; n <= 60; ++n) store.setInt("Level" + std::to_string(n) + "_stars", 3);
    store.setInt("Star", 180);
    for (auto _ : state) benchmark::DoNotOptimize(store.getInt("Star", 0));
}
BENCHMARK(BM_PrefRead);

// Every write changes the value, so each one is queued for the writer thread.
void BM_PrefWrite(benchmark::State& state) {
    const TempStoreFile file;
    rb::PrefStore store(file.path());
    int value = 0;
    for (auto _ : state) store.setInt("Gold", ++value);
}
BENCHMARK(BM_PrefWrite);

// The main menu as it runs: one 0.02 s frame holds one physics step, in which
// its heart and gold displays each re-read their key from the store (their
// refreshes finish 10 ms of wall time later, so the clock moves 20 ms a frame).
void BM_MenuFrame(benchmark::State& state) {
    const TempStoreFile file;
    rb::ManualWallClock wall;
    rb::ManualDeviceClock device;
    rb::GameHostOptions options;
    options.dataDir = std::filesystem::path(file.path()).parent_path().string();
    options.wallClock = &wall;
    options.deviceClock = &device;
    rb::GameHost host(options);
    host.runtime().log().echoToStderr = false;
    std::string error;
    if (!host.runtime().loadSceneNow("MainMenu", &error)) state.SkipWithError(error.c_str());
    auto frame = [&] {
        wall.advanceMs(20);
        host.runtime().runFrame(0.02f);
    };
    for (int i = 0; i < 10; ++i) frame();
    for (auto _ : state) frame();
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
