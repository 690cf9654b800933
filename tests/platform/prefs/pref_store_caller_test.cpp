// Where the build has no threads the store writes on the caller's thread,
// with the writer's pacing: an ended group goes to the file once the batch
// window has passed, a failed write is retried a second later with what came
// meanwhile, flush() and close() write at once.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/prefs/pref_store.h"
#include "platform/prefs/prefs_test_support.h"

namespace rb {
namespace {

using std::chrono::milliseconds;
using test::LogLines;
using test::TempDir;
using Writes = std::vector<std::pair<std::size_t, bool>>;

// A clock the test moves, writes that may fail, and what was written where.
struct CallerProbe {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    milliseconds now{0};
    int failures = 0;
    Writes writes;
    bool offThread = false;

    PrefStore::WriterHooks hooks() {
        PrefStore::WriterHooks h;
        const std::thread::id caller = std::this_thread::get_id();
        h.now = [this] { return start + now; };
        h.failWrite = [this](std::string& error) {
            if (failures == 0) return false;
            --failures;
            error = "disk full";
            return true;
        };
        h.wrote = [this, caller](std::size_t rows, bool ok) {
            offThread = offThread || std::this_thread::get_id() != caller;
            writes.emplace_back(rows, ok);
        };
        return h;
    }
};

TEST(PrefStoreCaller, EndedGroupsAreWrittenByTheCallerOnceTheBatchWindowHasPassed) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    CallerProbe probe;
    {
        PrefStore store(path, {}, probe.hooks(), WriterMode::caller);
        store.setGrouped(true);
        EXPECT_TRUE(store.saving());
        store.setInt("Gold", 1);
        EXPECT_TRUE(probe.writes.empty());  // a group still open is not written
        store.endGroup();
        EXPECT_EQ(probe.writes, (Writes{{1, true}}));
        EXPECT_EQ(store.savedCount(), 1u);

        store.setInt("Gold", 2);
        store.setInt("Health", 3);
        probe.now = milliseconds(49);
        store.endGroup();  // within the window: it waits
        EXPECT_EQ(probe.writes.size(), 1u);
        probe.now = milliseconds(50);
        store.endGroup();
        EXPECT_EQ(probe.writes, (Writes{{1, true}, {2, true}}));
        EXPECT_EQ(store.savedCount(), 2u);

        store.setInt("Star", 4);
        store.flush();  // at once, window or not
        EXPECT_EQ(probe.writes.size(), 3u);
        store.setInt("Star", 5);
        store.endGroup();
    }  // closing writes the rest
    EXPECT_EQ(probe.writes.size(), 4u);
    EXPECT_FALSE(probe.offThread);
    const PrefStore reopened(path);
    EXPECT_EQ(reopened.getInt("Gold", 0), 2);
    EXPECT_EQ(reopened.getInt("Health", 0), 3);
    EXPECT_EQ(reopened.getInt("Star", 0), 5);
}

TEST(PrefStoreCaller, AFailedWriteIsRetriedASecondLaterWithWhatCameMeanwhile) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    CallerProbe probe;
    LogLines log;
    probe.failures = 1;
    {
        PrefStore store(path, log.fn(), probe.hooks(), WriterMode::caller);
        store.setInt("Gold", 1);
        store.endGroup();
        EXPECT_EQ(probe.writes, (Writes{{1, false}}));
        EXPECT_EQ(store.savedCount(), 0u);

        store.setInt("Health", 4);
        probe.now = milliseconds(999);
        store.endGroup();
        EXPECT_EQ(probe.writes.size(), 1u);
        probe.now = milliseconds(1000);
        store.endGroup();
        EXPECT_EQ(probe.writes, (Writes{{1, false}, {2, true}}));
    }
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("will retry"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("works again"), std::string::npos) << lines[1];
    const PrefStore reopened(path);
    EXPECT_EQ(reopened.getInt("Gold", 0), 1);
    EXPECT_EQ(reopened.getInt("Health", 0), 4);
}

TEST(PrefStoreCaller, WhatCloseCannotWriteIsReported) {
    TempDir dir;
    CallerProbe probe;
    LogLines log;
    PrefStore store(dir.file("prefs.sqlite"), log.fn(), probe.hooks(), WriterMode::caller);
    store.setInt("Gold", 7);
    probe.failures = 1;
    std::string error;
    EXPECT_FALSE(store.close(error));
    EXPECT_NE(error.find("disk full"), std::string::npos) << error;
}

}  // namespace
}  // namespace rb
