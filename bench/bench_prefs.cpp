// Frame-side cost of the preference store: what a behaviour pays per read and write,
// and the main menu's star total (60 reads and a write every physics step).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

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

// Keys are built each step as the menu builds them.
void BM_MenuStep(benchmark::State& state) {
    const TempStoreFile file;
    rb::PrefStore store(file.path());
    for (int n = 1; n <= 60; ++n) store.setInt("Level" + std::to_string(n) + "_stars", n % 4);
    for (auto _ : state) {
        int sum = 0;
        for (int n = 1; n <= 60; ++n)
            sum += store.getInt("Level" + std::to_string(n) + "_stars", 0);
        store.setInt("Star", sum);
    }
}
BENCHMARK(BM_MenuStep);

}  // namespace
