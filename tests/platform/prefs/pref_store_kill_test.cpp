// A game killed in the middle of saving must come back with a readable store that
// holds everything flushed before the kill and nothing garbled after it.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/prefs/pref_store.h"
#include "platform/prefs/prefs_test_support.h"

namespace rb {
namespace {

using test::LogLines;
using test::numbered;
using test::TempDir;

constexpr int kKeys = 200000;    // far more than the child gets through
constexpr int kFlushEvery = 97;  // keys between flushes reported to the parent
constexpr int kKillAfter = 3000;
constexpr int kRounds = 3;  // later rounds overwrite the keys of earlier ones
constexpr int kRoundStep = 1000000;

int intOf(int i, int round) {
    return i + round * kRoundStep;
}
std::string textOf(int i, int round) {
    return numbered("v", intOf(i, round)).append(static_cast<std::size_t>(i % 40), '#');
}

// The child: writes keys until killed, reporting each flushed index down the pipe.
[[noreturn]] void writeUntilKilled(const std::string& path, int round, int pipeFd) {
    {
        PrefStore store(path);
        for (int i = 0; i < kKeys; ++i) {
            store.setInt(numbered("k", i), intOf(i, round));
            if (i % 3 == 0) store.setString(numbered("s", i), textOf(i, round));
            if (i % kFlushEvery == 0) {
                store.flush();
                if (::write(pipeFd, &i, sizeof i) != sizeof i) break;
            }
        }
    }
    ::_exit(0);
}

// Returns the last index the child had flushed when it died, -1 if none.
int killMidway(const std::string& path, int round) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        writeUntilKilled(path, round, fds[1]);
    }
    ::close(fds[1]);
    int last = -1;
    int index = 0;
    pollfd readable{fds[0], POLLIN, 0};
    while (last<kKillAfter&& ::poll(&readable, 1, 30000)> 0 &&
           ::read(fds[0], &index, sizeof index) == sizeof index) {
        last = index;
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Whatever reached the pipe before the kill landed was flushed too.
    while (::read(fds[0], &index, sizeof index) == sizeof index) last = index;
    ::close(fds[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child finished before it was killed";
    return last;
}

// Which round wrote the value, or -1 if no round writes it.
int roundOfInt(int i, int value) {
    const int round = (value - i) / kRoundStep;
    return round >= 0 && round < kRounds && intOf(i, round) == value ? round : -1;
}
int roundOfText(int i, const std::string& value) {
    for (int round = 0; round < kRounds; ++round) {
        if (textOf(i, round) == value) return round;
    }
    return -1;
}

TEST(PrefStore, KilledWriterLeavesEveryFlushedValueAndNothingGarbled) {
    const TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(numbered("round ", round));
        const int last = killMidway(path, round);
        ASSERT_GE(last, kKillAfter);

        LogLines log;
        const PrefStore store(path, log.fn());
        EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
        int garbled = 0;
        int lost = 0;
        for (int i = 0; i < kKeys; ++i) {
            const std::string k = numbered("k", i);
            const std::string s = numbered("s", i);
            const bool wantText = i % 3 == 0;
            if (i <= last) {
                lost += store.getInt(k, -1) != intOf(i, round);
                lost += wantText && store.getString(s, "") != textOf(i, round);
                continue;
            }
            const int rk = store.has(k) ? roundOfInt(i, store.getInt(k, -1)) : round;
            const int rs = store.has(s) ? roundOfText(i, store.getString(s, "")) : round;
            garbled += rk < 0 || rk > round || rs < 0 || rs > round || (!wantText && store.has(s));
        }
        EXPECT_EQ(lost, 0) << "flushed up to k" << last;
        EXPECT_EQ(garbled, 0);
    }
    EXPECT_FALSE(std::filesystem::exists(path + ".corrupt-1"));
}

}  // namespace
}  // namespace rb
