// The debug log: repeats folded, memory bounded, a file per run, and only
// warnings and errors on standard error unless it is verbose.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "platform/core/log.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

// A file that can't be opened reads as an empty string, the same as an empty file, so a comparison
// with expected text fails in either case.
std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The directory name carries the process id, so test processes running side by side don't share
// files. SetUp clears it before creating it, because a run that ended early may have left files
// under the same id.
class LogTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("ravelbrook-log-" + std::to_string(::getpid()));
    fs::path file = dir / "ravelbrook.log";
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(LogTest, RepeatsAreFoldedInMemoryAndInTheFile) {
    {
        Log log;
        log.echoToStderr = false;
        ASSERT_TRUE(log.openFile(file.string()));
        int heard = 0;
        log.listener = [&](const std::string&) { ++heard; };
        log.write("level start");
        for (int i = 0; i < 3701; ++i) log.write("False  0  1");
        log.write("Gameover");
        log.write("Gameover");
        EXPECT_EQ(heard, 3704);  // the listener hears every line
        ASSERT_EQ(log.entries().size(), 3u);
        // Memory counts all 3,701 occurrences, while the file below says 3,700 repeats, because
        // there the first occurrence stands as a line of its own.
        EXPECT_EQ(log.entries()[1].count, 3701);
        EXPECT_EQ(log.count("False"), 3701);
    }  // closing writes the last run's count
    EXPECT_EQ(readFile(file),
              "level start\nFalse  0  1\n... repeated 3,700 times\nGameover\n"
              "... repeated 1 time\n");
}

TEST_F(LogTest, AFlushShowsTheRepeatsSoFarAndFoldingGoesOn) {
    Log log;
    log.echoToStderr = false;
    ASSERT_TRUE(log.openFile(file.string()));
    for (int i = 0; i < 5; ++i) log.write("tick");
    log.flush();
    for (int i = 0; i < 3; ++i) log.write("tick");
    log.write("tock");
    log.flush();
    // The first flush writes the 4 repeats after the first tick. The run stays open, so the next 3
    // ticks add only a second count when tock ends it, without writing tick again.
    EXPECT_EQ(readFile(file), "tick\n... repeated 4 times\n... repeated 3 times\ntock\n");
    EXPECT_EQ(log.entries().size(), 2u);
}

TEST_F(LogTest, MemoryKeepsTheLatestEntriesOnly) {
    Log log;
    log.echoToStderr = false;
    for (size_t i = 0; i < Log::kKeptEntries + 10; ++i) log.write("line " + std::to_string(i));
    EXPECT_EQ(log.entries().size(), Log::kKeptEntries);
    EXPECT_EQ(log.entries().front().text, "line 10");
    EXPECT_TRUE(log.contains("line " + std::to_string(Log::kKeptEntries + 9)));
}

TEST_F(LogTest, StandardErrorGetsWarningsAndErrorsUnlessVerbose) {
    // echoToStderr keeps its default here, unlike in the other tests, since the echo itself is
    // what gets checked.
    Log log;
    ::testing::internal::CaptureStderr();
    log.write("a debug line");
    log.warn("a content warning");
    log.error("an error");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "a content warning\nan error\n");
    log.verbose = true;
    ::testing::internal::CaptureStderr();
    log.write("now echoed");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "now echoed\n");
}

TEST_F(LogTest, APreviousRunsFileIsKeptAndAFullFileStopsGrowing) {
    { std::ofstream(file) << "last run\n"; }
    Log log;
    log.echoToStderr = false;
    ASSERT_TRUE(log.openFile(file.string()));
    EXPECT_EQ(readFile(dir / "ravelbrook.log.1"), "last run\n");
    const std::string line(1000, 'x');
    // Each line takes more than 1,000 bytes with its number and line end, so this many must pass
    // the limit. The number also prevents folding, which would keep the file small.
    for (long i = 0; i < Log::kMaxFileBytes / 1000 + 10; ++i) log.write(line + std::to_string(i));
    log.flush();
    // The 100 bytes of slack leave room for the closing notice that the file is full.
    EXPECT_LE(static_cast<long>(fs::file_size(file)), Log::kMaxFileBytes + 100);
    EXPECT_NE(readFile(file).find("the log file is full"), std::string::npos);
    // The parent directory doesn't exist, so opening fails. The log must go on recording in memory
    // after that.
    EXPECT_FALSE(log.openFile((dir / "no-such-dir" / "x.log").string()));
    log.write("still kept in memory");
    EXPECT_TRUE(log.contains("still kept"));
}

TEST(GroupedNumber, MarksThousands) {
    const std::pair<long long, const char*> table[] = {
        {0, "0"},        {999, "999"},           {1000, "1,000"},
        {3700, "3,700"}, {1234567, "1,234,567"}, {-4200, "-4,200"}};
    for (const auto& [n, text] : table) EXPECT_EQ(groupedNumber(n), text);
}

}  // namespace
}  // namespace rb
