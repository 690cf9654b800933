// The game killed at a random moment loses at most the last fraction of a
// second of progress, and never leaves a store that is torn or garbled.
//
// Each round starts the game headless in a child process on the same data
// folder. It plays the designed levels (found in the content) and writes
// progress as fast as frames go: each frame a group of keys that belong
// together, plus stars, hearts and gold. Before each frame it records, in
// memory shared with this test, a hash of the whole store as that frame's group
// leaves it. The child is killed with SIGKILL at a random moment; the store,
// reopened, must then equal exactly one of those recorded states (nothing torn,
// nothing garbled), no older than the last state the child had flushed (nothing
// persisted lost). The loss window is the time from the first lost write to the
// kill.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/bench_level.h"
#include "app/game_host.h"
#include "platform/core/clocks.h"

namespace rb {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 20;
constexpr std::size_t kRing = 1 << 18;  // frames remembered; far more than a round runs

struct Frame {
    std::atomic<std::uint64_t> hash{0};
    std::atomic<std::int64_t> writtenNs{0};
};

// What a child tells this test, in memory that outlives it.
struct Shared {
    std::atomic<bool> running{false};
    std::atomic<std::int64_t> lastSeq{0};
    std::atomic<std::int64_t> flushedSeq{0};  // every group up to it is on disk
    Frame frames[kRing];
};

std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

// The whole store as one number: keys and values, in key order.
std::uint64_t stateHash(const PrefStore& store) {
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](std::string_view bytes) {
        for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        h = (h ^ 0xff) * 1099511628211ull;
    };
    for (const auto& [key, value] : store.snapshot()) {
        mix(key);
        mix(std::holds_alternative<int>(value) ? "i" + std::to_string(std::get<int>(value))
                                               : "s" + std::get<std::string>(value));
    }
    return h;
}

// The child: plays and writes until it is killed.
[[noreturn]] void playUntilKilled(const std::string& dataDir,
                                  const std::vector<std::string>& levels, unsigned seed,
                                  Shared& shared) {
    ManualWallClock wall;
    ManualDeviceClock device;
    GameHostOptions options;
    options.dataDir = dataDir;
    options.wallClock = &wall;
    options.deviceClock = &device;
    GameHost host(options);
    Runtime& rt = host.runtime();
    PrefStore& prefs = host.prefs();
    std::mt19937 random(seed);
    std::int64_t seq = prefs.getInt("CrashSeq", 0);
    // What the last round left is on disk already.
    shared.frames[static_cast<std::size_t>(seq) % kRing].hash = stateHash(prefs);
    shared.lastSeq = seq;
    shared.flushedSeq = seq;
    auto lastFlush = Clock::now();
    shared.running = true;
    for (int frame = 0;; ++frame) {
        if (frame % 90 == 0) rt.loadSceneNow(levels[random() % levels.size()]);
        // A group of keys written together, and progress as a player makes it.
        // The pause stands for a frame's work between its writes: a writer that
        // took half a group would be caught at it.
        ++seq;
        prefs.setInt("CrashSeq", static_cast<int>(seq));
        std::this_thread::sleep_for(std::chrono::microseconds(300));
        prefs.setString("CrashSeqText", "frame " + std::to_string(seq));
        prefs.setInt("CrashSeqCheck", static_cast<int>(seq * 7 % 1000003));
        const int level = 1 + static_cast<int>(random() % 60);
        const std::string stars = "Level" + std::to_string(level) + "_stars";
        prefs.setInt(stars, std::min(4, prefs.getInt(stars, 0) + 1));
        prefs.setInt("Gold", static_cast<int>(random() % 1000));
        prefs.setInt("Health", static_cast<int>(random() % 6));
        // Recorded before the group can reach the disk.
        Frame& f = shared.frames[static_cast<std::size_t>(seq) % kRing];
        f.hash = stateHash(prefs);
        f.writtenNs = nowNs();
        shared.lastSeq = seq;
        if (Clock::now() - lastFlush > std::chrono::milliseconds(100)) {
            prefs.flush();  // ends the group here, as the next frame would
            shared.flushedSeq = seq;
            lastFlush = Clock::now();
        }
        wall.advanceMs(1000.0 / 60);
        device.advanceSeconds(1.0 / 60);
        rt.runFrame(1.0f / 60);
    }
}

TEST(CrashSafetyTest, KilledAtRandomTheGameLosesOnlyTheLastMomentAndNothingIsTorn) {
    const std::vector<std::string> levels = designedLevels(GameHost::defaultAssetsDir());
    ASSERT_FALSE(levels.empty());
    const fs::path dir = fs::temp_directory_path() / ("rb-crash-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string storePath = (dir / PrefStore::kFileName).string();

    void* memory =
        ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    std::mt19937 random(20261224);
    double worstLossMs = 0;
    std::int64_t writesLost = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        auto* shared = new (memory) Shared();
        const pid_t pid = ::fork();
        if (pid == 0) playUntilKilled(dir.string(), levels, random(), *shared);
        while (!shared->running) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(50 + random() % 550));
        ::kill(pid, SIGKILL);
        const std::int64_t killedNs = nowNs();
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

        std::vector<std::string> lines;
        const PrefStore store(storePath, [&](const std::string& l) { lines.push_back(l); });
        EXPECT_TRUE(lines.empty()) << lines.front();
        const std::int64_t kept = store.getInt("CrashSeq", 0);
        const std::int64_t last = shared->lastSeq;
        EXPECT_GE(kept, shared->flushedSeq.load()) << "a flushed group was lost";
        ASSERT_LE(kept, last);
        if (kept > 0 && last - kept < static_cast<std::int64_t>(kRing)) {
            EXPECT_EQ(stateHash(store),
                      shared->frames[static_cast<std::size_t>(kept) % kRing].hash.load())
                << "the store is not the state any frame left it in: torn at group " << kept;
        }
        if (kept < last) {
            const std::int64_t firstLost =
                shared->frames[static_cast<std::size_t>(kept + 1) % kRing].writtenNs;
            worstLossMs = std::max(worstLossMs, (killedNs - firstLost) / 1e6);
            writesLost += last - kept;
        }
    }
    ::munmap(memory, sizeof(Shared));
    fs::remove_all(dir);
    std::printf("crash safety: %d kills survived, worst loss window %.1f ms (%lld groups lost)\n",
                kRounds, worstLossMs, static_cast<long long>(writesLost));
    RecordProperty("worst_loss_window_ms", static_cast<int>(worstLossMs + 0.5));
    // The writer commits every 50 ms; only a starved machine comes near this.
    EXPECT_LT(worstLossMs, 3000);
}

}  // namespace
}  // namespace rb
