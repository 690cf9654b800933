// The analytics stand-in stays bounded in memory and on disk however long a
// session runs, and still counts every event exactly.
#include "platform/sdk/analytics_sdk.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace rb {
namespace {

namespace fs = std::filesystem;

TEST(AnalyticsSdkTest, KeepsTheLatestEventsAndCountsThemAll) {
    AnalyticsSdk sdk;
    const int sent = static_cast<int>(AnalyticsSdk::kKeptEvents) * 3;
    // Odd i sends level_start_1 and even i level_complete_1, so both counts come to sent / 2 only
    // while sent, and with it kKeptEvents, is even.
    for (int i = 0; i < sent; ++i) sdk.send(i % 2 ? "level_start_1" : "level_complete_1");
    sdk.send("last");
    EXPECT_EQ(sdk.recent().size(), AnalyticsSdk::kKeptEvents);
    EXPECT_EQ(sdk.recent().back(), "last");
    EXPECT_EQ(sdk.count("level_start_1"), sent / 2);
    EXPECT_EQ(sdk.count("level_complete_1"), sent / 2);
    EXPECT_EQ(sdk.count("last"), 1);
    EXPECT_EQ(sdk.count("never"), 0);
}

TEST(AnalyticsSdkTest, TheFileIsRotatedAtItsSizeKeepingTheOneBefore) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    const fs::path dir = fs::temp_directory_path() / ("rb-analytics-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "analytics.jsonl").string();
    // The stream is a temporary, closed at the end of this statement, so the filler is written out
    // before the SDK opens the file. With its newline it ends 99 bytes short of the limit.
    std::ofstream(path) << std::string(AnalyticsSdk::kMaxFileBytes - 100, 'x') << '\n';
    {
        AnalyticsSdk sdk(path);  // a run that starts on a nearly full file
        for (int i = 0; i < 20000; ++i) sdk.send("level_start_12");
    }
    EXPECT_LE(static_cast<long>(fs::file_size(path)), AnalyticsSdk::kMaxFileBytes);
    EXPECT_LE(static_cast<long>(fs::file_size(path + ".1")), AnalyticsSdk::kMaxFileBytes);
    EXPECT_FALSE(fs::exists(path + ".2"));
    std::ifstream last(path);
    std::string line;
    // An event on the first line shows that the x filler is no longer in the current file.
    ASSERT_TRUE(std::getline(last, line));
    EXPECT_EQ(line.find("{\"event\":\"level_start_12\",\"time\":"), 0u) << line;
    fs::remove_all(dir);
}

}  // namespace
}  // namespace rb
