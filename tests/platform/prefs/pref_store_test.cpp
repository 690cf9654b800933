/*
 * Checks the store in ordinary use: values of both types, grouping, flushing, closing, falling
 * back to memory and the default data folder. Where the file matters, one store writes and a
 * second one on the same path reads, so the second can only know what reached the disk. Usually
 * the writer is closed first by leaving its scope; the flush and group tests keep it open, to show
 * that saving did not wait for the close. The full disk is played in a forked child, because a
 * file size limit holds for a whole process. Tests that change the environment restore it through
 * a guard object.
 */
#include "platform/prefs/pref_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "platform/prefs/prefs_test_support.h"

namespace rb {
namespace {

using test::LogLines;
using test::TempDir;

// The type held by the variant picks the setter in the round-trip test and the getter in
// expectHolds.
struct Case {
    std::string key;
    std::variant<int, std::string> value;
};

// Values at the edges of what the store holds, under keys that would break any SQL
// built by pasting text.
const std::vector<Case>& edgeCases() {
    // The strings with a NUL inside are built with explicit lengths, 10 and 3; without them the
    // key would end at "nul" and the value at "a". The empty key is a key like the others, and an
    // empty text must stay distinct from an absent value. The 5000 characters of Long do not fit
    // in one page of 4096 bytes.
    static const std::vector<Case> cases = {
        {"Health", 5},
        {"Gold", -1},
        {"Min", INT_MIN},
        {"Max", INT_MAX},
        {"Zero", 0},
        {"LevelLoad", std::string("InfiniteMode")},
        {"Empty", std::string()},
        {"", 42},
        {"it's \"quoted\"'); DROP TABLE prefs;--", 7},
        {"ключ-🎯-鍵", std::string("значение ✓")},
        {"Level12_stars", 3},
        {std::string("nul\0inside", 10), std::string("a\0b", 3)},
        {"Long", std::string(5000, 'x')},
    };
    return cases;
}

// Asks for the value with both getters. The one for the other type must give the caller's default,
// as if the key were absent, and must not convert.
void expectHolds(const PrefStore& store, const Case& c) {
    SCOPED_TRACE("key \"" + c.key + "\"");
    EXPECT_TRUE(store.has(c.key));
    if (const int* i = std::get_if<int>(&c.value)) {
        // The default is always different from the expected value: 2 if that is 1, otherwise 1. A
        // failed lookup therefore cannot pass as a hit.
        EXPECT_EQ(store.getInt(c.key, *i == 1 ? 2 : 1), *i);
        EXPECT_EQ(store.getString(c.key, "default"), "default");
    } else {
        const std::string& s = std::get<std::string>(c.value);
        EXPECT_EQ(store.getString(c.key, "default"), s);
        EXPECT_EQ(store.getInt(c.key, 99), 99);
    }
}

TEST(PrefStore, ValuesSurviveAStoreBeingClosedAndOpenedAgain) {
    const TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    {
        PrefStore store(path);
        for (const Case& c : edgeCases()) {
            if (const int* i = std::get_if<int>(&c.value)) {
                store.setInt(c.key, *i);
            } else {
                store.setString(c.key, std::get<std::string>(c.value));
            }
        }
        // Only the last of many quick writes to one key matters.
        for (int i = 0; i < 1000; ++i) store.setInt("Star", i);
        // Checked here from memory while the store is open, and again below from the file by a new
        // store.
        for (const Case& c : edgeCases()) expectHolds(store, c);
    }
    LogLines log;
    const PrefStore store(path, log.fn());
    for (const Case& c : edgeCases()) expectHolds(store, c);
    // The loop's last value is 999, so the many writes to one key were saved in order or merged to
    // the latest.
    EXPECT_EQ(store.getInt("Star", -1), 999);
    EXPECT_TRUE(log.lines().empty());
}

// A key has one value, and the type belongs to it: A ends as text, B as a number, and C goes from
// text to number and back.
TEST(PrefStore, WritingTheOtherTypeReplacesTheValue) {
    const TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    {
        PrefStore store(path);
        store.setInt("A", 1);
        store.setString("A", "one");
        store.setString("B", "two");
        store.setInt("B", 2);
        // Same text as before, other type: still a change.
        store.setString("C", "");
        // Between two equal texts, so the last write must replace a number and not be skipped as
        // unchanged.
        store.setInt("C", 0);
        store.setString("C", "");
        expectHolds(store, {"A", std::string("one")});
        expectHolds(store, {"B", 2});
    }
    const PrefStore store(path);
    expectHolds(store, {"A", std::string("one")});
    expectHolds(store, {"B", 2});
    expectHolds(store, {"C", std::string()});
}

TEST(PrefStore, AbsentKeysReadAsTheCallersDefault) {
    // Built without a path, the store lives in memory only and its path() is empty.
    const PrefStore store;
    EXPECT_FALSE(store.has("Health"));
    EXPECT_EQ(store.getInt("Health", 0), 0);
    // The defaults vary between calls, so a getter that simply returned 0 or an empty text would
    // fail.
    EXPECT_EQ(store.getInt("OldAct", 1), 1);
    EXPECT_EQ(store.getString("LastLevelName", "Level"), "Level");
    EXPECT_EQ(store.getString("LevelLoad", ""), "");
    EXPECT_TRUE(store.path().empty());
}

// Keys match by content, however the caller builds them: all three spellings come to
// "Level12_stars".
TEST(PrefStore, OneKeyNamedThreeWays) {
    PrefStore store;
    const int n = 12;
    const std::string scene = test::numbered("Level", n);
    store.setInt(scene + "_stars", 3);
    EXPECT_EQ(store.getInt("Level12_stars", 0), 3);
    EXPECT_EQ(store.getInt(std::string("Level") + std::to_string(n) + "_stars", 0), 3);
    store.flush();  // no file: returns at once
}

TEST(PrefStore, FlushCommitsWhileTheStoreStaysOpen) {
    const TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    PrefStore writer(path);
    writer.setInt("Gold", 110);
    writer.setString("LevelLoad", "InfiniteMode");
    writer.flush();
    // Opened while the writer is still alive, so the values must come from flush() and cannot come
    // from the save at close.
    const PrefStore reader(path);
    EXPECT_EQ(reader.getInt("Gold", 0), 110);
    EXPECT_EQ(reader.getString("LevelLoad", ""), "InfiniteMode");
}

// A reader must see a group whole or not at all. Month 7 with day 15 would be a date nobody wrote.
TEST(PrefStore, GroupedWritesReachTheFileTogetherWhenTheGroupEnds) {
    const TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    PrefStore writer(path);
    writer.setGrouped(true);
    writer.setInt("Stamp_Month", 6);
    writer.setInt("Stamp_Day", 15);
    writer.endGroup();
    // Grouping stays on after endGroup(), so this write opens a second group.
    writer.setInt("Stamp_Month", 7);  // a group that never ends before the reader looks
    writer.setInt("Stamp_Day", 1);
    // There was no flush, so this wait gives the writer time to commit the first group, and time
    // to commit the second one wrongly if it did not respect the group.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));  // three batch windows
    {
        const PrefStore reader(path);
        EXPECT_EQ(reader.getInt("Stamp_Month", 0), 6);
        EXPECT_EQ(reader.getInt("Stamp_Day", 0), 15);
    }
    EXPECT_EQ(writer.getInt("Stamp_Month", 0), 7);  // memory has it at once
    writer.flush();                                 // ends the group
    const PrefStore reader(path);
    EXPECT_EQ(reader.getInt("Stamp_Month", 0), 7);
    EXPECT_EQ(reader.getInt("Stamp_Day", 0), 1);
}

// Covers three endings: a close that saves an open group, a store in memory with nothing to save,
// and a close that fails because the file cannot grow.
TEST(PrefStore, CloseSavesEverythingAndSaysWhenItCannot) {
    const TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    {
        PrefStore store(path);
        store.setGrouped(true);
        store.setInt("Gold", 110);  // an open group: close() ends it
        std::string error;
        EXPECT_TRUE(store.close(error)) << error;
        store.setInt("Gold", 999);  // after the final save: memory only
        EXPECT_EQ(store.getInt("Gold", 0), 999);
    }
    EXPECT_EQ(PrefStore(path).getInt("Gold", 0), 110);
    std::string error;
    EXPECT_TRUE(PrefStore().close(error)) << "a store in memory has nothing to lose";

    // A full disk, played by a file size limit in a child process.
    const pid_t pid = ::fork();
    // The child has to leave through _exit. Returning from here would let it carry on with the
    // remaining tests as a second copy of the test program.
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        LogLines log;
        PrefStore store(path, log.fn());
        store.setInt("Health", 4);
        // Health must be on disk before the limit is set, since the parent checks later that the
        // failed save did not harm it.
        store.flush();
        // The limit is the file's present size, so it cannot grow. With SIGXFSZ ignored, a write
        // past the limit fails with an error instead of killing the child.
        const rlimit limit{static_cast<rlim_t>(std::filesystem::file_size(path)),
                           static_cast<rlim_t>(std::filesystem::file_size(path))};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // 200 values of 4000 bytes make 800,000 bytes, far more than the small file leaves room
        // for.
        for (int i = 0; i < 200; ++i)
            store.setString(test::numbered("Big", i), std::string(4000, 'x'));
        std::string why;
        const bool saved = store.close(why);
        EXPECT_FALSE(saved);
        // All 200 count as unsaved, and the parent finds no Big0: the changes are not saved in
        // part.
        EXPECT_NE(why.find("200 changes to " + path + " could not be saved ("), std::string::npos)
            << why;
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Failures recorded in the child stay in its own memory, so its exit code is what tells the
    // parent about them.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    LogLines log;
    const PrefStore after(path, log.fn());
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
    EXPECT_EQ(after.getInt("Health", 0), 4);
    EXPECT_FALSE(after.has("Big0"));
}

// Two levels are missing, so creating just the last folder would not be enough.
TEST(PrefStore, CreatesMissingFolders) {
    const TempDir dir;
    const std::string path = (dir.path() / "a" / "b" / "prefs.sqlite").string();
    {
        PrefStore store(path);
        store.setInt("FirstOpen", 1);
    }
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(PrefStore(path).getInt("FirstOpen", 0), 1);
}

TEST(PrefStore, AnUnusableLocationFallsBackToMemory) {
    const TempDir dir;
    // A regular file where the folder should be: no folder and no file can be made
    // there, whatever rights the test runs with.
    std::ofstream(dir.file("blocker")) << "not a folder";
    const std::string path = dir.file("blocker") + "/prefs.sqlite";
    LogLines log;
    PrefStore store(path, log.fn());
    store.setInt("Health", 4);
    store.flush();
    EXPECT_EQ(store.getInt("Health", 0), 4);
    // One line for the whole session: the later write and flush add none.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(dir.file("blocker")), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("memory only"), std::string::npos) << log.lines()[0];
}

// Puts an environment variable back when the test ends, even if it ends early, so the tests that
// follow see the environment unchanged.
class EnvVar {
public:
    explicit EnvVar(const char* name) : name_(name) {
        // Copied into a string, because the memory getenv points to may be changed by a later
        // setenv.
        if (const char* v = std::getenv(name)) saved_ = v;
    }
    ~EnvVar() {
        // An empty optional means the variable was not set at all, which is not the same as set to
        // an empty text, so it is removed again.
        if (saved_) {
            ::setenv(name_, saved_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // Null removes the variable. The method can be const because it changes the environment and
    // not the object.
    void set(const char* value) const {
        if (value) {
            ::setenv(name_, value, 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(PrefStore, DefaultDataDirFollowsXdg) {
    struct DirCase {
        const char* xdg;
        const char* expected;
    };
    // Only an absolute XDG_DATA_HOME is used. Unset, empty and relative values all lead to
    // .local/share under HOME.
    const DirCase cases[] = {
        {"/data/xdg", "/data/xdg/ravelbrook"},
        {nullptr, "/home/player/.local/share/ravelbrook"},
        {"", "/home/player/.local/share/ravelbrook"},
        {"relative/dir", "/home/player/.local/share/ravelbrook"},  // ignored, as XDG says
    };
    const EnvVar xdg("XDG_DATA_HOME");
    const EnvVar home("HOME");
    // HOME is fixed so that the expected paths do not depend on who runs the test.
    home.set("/home/player");
    for (const DirCase& c : cases) {
        xdg.set(c.xdg);
        EXPECT_EQ(PrefStore::defaultDataDir(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

}  // namespace
}  // namespace rb
