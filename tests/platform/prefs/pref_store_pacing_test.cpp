// The writer's pacing, on a clock the test moves: writes within 50 ms of the
// last transaction wait and share the next one; a failed transaction is
// retried, with everything written meanwhile, 1 s later.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/prefs/pref_store.h"
#include "platform/prefs/prefs_test_support.h"

namespace rb {
namespace {

using std::chrono::milliseconds;
using test::LogLines;
using test::TempDir;
using TimePoint = PrefStore::WriterHooks::TimePoint;

// Stands between the test and the writer thread. Every wait gives up after a
// few seconds, so a broken writer fails the test instead of hanging it.
class WriterProbe {
public:
    PrefStore::WriterHooks hooks() {
        PrefStore::WriterHooks h;
        h.now = [this] {
            const std::lock_guard lock(mutex_);
            return start_ + now_;
        };
        h.waiting = [this](TimePoint now, TimePoint until) {
            const std::lock_guard lock(mutex_);
            lookedAt_ = std::chrono::duration_cast<milliseconds>(now - start_);
            waitsUntil_ = std::chrono::duration_cast<milliseconds>(until - start_);
            changed_.notify_all();
        };
        h.failWrite = [this](std::string& error) {
            const std::lock_guard lock(mutex_);
            if (failures_ == 0) return false;
            --failures_;
            error = "disk full";
            return true;
        };
        h.wrote = [this](std::size_t rows, bool ok) {
            const std::lock_guard lock(mutex_);
            writes_.emplace_back(rows, ok);
            changed_.notify_all();
        };
        return h;
    }

    void advanceTo(milliseconds t) {
        const std::lock_guard lock(mutex_);
        now_ = t;
    }
    void failNext(int count) {
        const std::lock_guard lock(mutex_);
        failures_ = count;
    }
    // The writer has seen the clock at `t` or later and still waits until `until`.
    bool waitingAt(milliseconds t, milliseconds until) {
        return await([&] { return lookedAt_ >= t && waitsUntil_ == until; });
    }
    // The transactions so far, once there are `count` of them: (rows, ok).
    std::vector<std::pair<std::size_t, bool>> writes(std::size_t count) {
        await([&] { return writes_.size() >= count; });
        const std::lock_guard lock(mutex_);
        return writes_;
    }

private:
    template <class Pred>
    bool await(Pred pred) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(5), pred);
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    const TimePoint start_ = std::chrono::steady_clock::now();
    milliseconds now_{0};
    milliseconds lookedAt_{-1};
    milliseconds waitsUntil_{-1};
    int failures_ = 0;
    std::vector<std::pair<std::size_t, bool>> writes_;
};

using Writes = std::vector<std::pair<std::size_t, bool>>;

TEST(PrefStorePacing, WritesWithinTheBatchWindowShareOneTransaction) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    WriterProbe probe;
    {
        PrefStore store(path, {}, probe.hooks());
        store.setInt("Gold", 1);
        EXPECT_EQ(probe.writes(1), (Writes{{1, true}}));  // the first write goes at once

        store.setInt("Gold", 2);
        store.setInt("Health", 3);
        EXPECT_TRUE(probe.waitingAt(milliseconds(0), milliseconds(50)));
        probe.advanceTo(milliseconds(49));
        EXPECT_TRUE(probe.waitingAt(milliseconds(49), milliseconds(50)));
        EXPECT_EQ(probe.writes(1).size(), 1u);

        probe.advanceTo(milliseconds(50));
        EXPECT_EQ(probe.writes(2), (Writes{{1, true}, {2, true}}));
    }
    const PrefStore reopened(path);
    EXPECT_EQ(reopened.getInt("Gold", 0), 2);
    EXPECT_EQ(reopened.getInt("Health", 0), 3);
}

TEST(PrefStorePacing, AFailedTransactionIsRetriedASecondLaterWithWhatCameMeanwhile) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    WriterProbe probe;
    LogLines log;
    probe.failNext(1);
    {
        PrefStore store(path, log.fn(), probe.hooks());
        store.setInt("Gold", 1);
        EXPECT_EQ(probe.writes(1), (Writes{{1, false}}));

        store.setInt("Health", 4);
        EXPECT_TRUE(probe.waitingAt(milliseconds(0), milliseconds(1000)));
        probe.advanceTo(milliseconds(999));
        EXPECT_TRUE(probe.waitingAt(milliseconds(999), milliseconds(1000)));
        EXPECT_EQ(probe.writes(1).size(), 1u);

        probe.advanceTo(milliseconds(1000));
        EXPECT_EQ(probe.writes(2), (Writes{{1, false}, {2, true}}));
    }
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("disk full"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("will retry"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("works again"), std::string::npos) << lines[1];
    const PrefStore reopened(path);
    EXPECT_EQ(reopened.getInt("Gold", 0), 1);
    EXPECT_EQ(reopened.getInt("Health", 0), 4);
}

}  // namespace
}  // namespace rb
