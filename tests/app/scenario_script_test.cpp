// Every script line either parses into a command that ends, or is refused with
// the line's number and what is wrong with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "app/scenario_script.h"

namespace rb {
namespace {

// Feeds small scripts to the parser and checks the outcome: the frame counts and raw text of
// accepted commands, or the error text of refused ones. Time is budgeted in frames at 60 a second,
// both for a single line and for the sum over the script, so a script is refused before anything
// runs.
struct BadLine {
    const char* line;
    const char* mentions;
};

TEST(ScenarioScriptTest, LinesThatWouldNeverEndOrOverflowAreRefused) {
    // The limits agree with each other: 3600 seconds at 60 frames is 216000. The nan rows matter
    // because nan compares false with both bounds, so a check for "too small or too large" alone
    // would let it through.
    const BadLine cases[] = {
        {"frames 2147483647", "frames needs a whole number from 0 to 216000"},
        {"frames 216001", "from 0 to 216000"},
        {"frames -1", "from 0 to 216000"},
        {"wait 30000000", "wait needs a number of seconds from 0 to 3600"},
        {"wait 40000000", "from 0 to 3600"},
        {"wait nan", "wait needs"},
        {"wait inf", "wait needs"},
        {"press 1e300 5", "press needs two numbers"},
        {"aim nan 1", "aim needs two numbers"},
        {"clock \"-2147483648-01-01 00:00\"", "clock needs"},
        {"clock \"2026-02-30 12:00\"", "clock needs"},
        {"clock \"10000-01-01 00:00\"", "clock needs"},
        {"expect event level_start_1 -1", "COUNT must be a whole number, 0 or more"},
        {"pref Gold 2147483648", "pref needs NAME INT"},
    };
    for (const BadLine& c : cases) {
        ScenarioScript script;
        std::string error;
        EXPECT_FALSE(script.parse(std::string("load Level1\n") + c.line + "\n", error)) << c.line;
        EXPECT_EQ(error.rfind("2: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST(ScenarioScriptTest, TheWholeScriptRunsAtMostAnHourOfGameTime) {
    ScenarioScript script;
    std::string error;
    // 108000 + 107994 + 5 = 215999 frames, one below the limit.
    ASSERT_TRUE(script.parse("wait 1800\nwait 1799.9\nframes 5\n", error)) << error;
    EXPECT_EQ(script.commands()[0].frames, 108000);
    EXPECT_FALSE(script.parse("wait 1800\nwait 1800\naim 10 1\n", error));
    EXPECT_NE(error.find("3: the script would run more than 216000 frames"), std::string::npos)
        << error;
}

TEST(ScenarioScriptTest, WaitRunsTheFramesCoveringItsTime) {
    ScenarioScript script;
    std::string error;
    // Part frames round up: 0.001 s is 0.06 of a frame and still runs one, while 0 runs none.
    ASSERT_TRUE(script.parse("wait 0.5\nwait 0\nwait 0.001\nwait 1.5\n", error)) << error;
    const int expected[] = {30, 0, 1, 90};
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(script.commands()[i].frames, expected[i]) << i;
}

TEST(ScenarioScriptTest, AFolderOrAHugeFileIsNoScript) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("rb-script-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ScenarioScript script;
    std::string error;
    EXPECT_FALSE(script.load(dir.string(), error));
    EXPECT_NE(error.find("is a folder"), std::string::npos) << error;
    {
        std::ofstream big(dir / "big.txt");
        const std::string line = "frames 0\n";
        // Each line is valid and adds no frames, so only the size can be at fault. The last 9-byte
        // write ends at 4194306, two bytes over. The enclosing block closes the stream, so the
        // file is complete before it is loaded.
        for (size_t n = 0; n <= ScenarioScript::kMaxBytes; n += line.size()) big << line;
    }
    EXPECT_FALSE(script.load((dir / "big.txt").string(), error));
    EXPECT_NE(error.find("at most 4194304 bytes"), std::string::npos) << error;
    fs::remove_all(dir);
}

TEST(ScenarioScriptTest, BytesThatAreNotUtf8AreKeptForTheRunnerToName) {
    ScenarioScript script;
    std::string error;
    // The bytes ff and fe never occur in UTF-8, and c3 needs a continuation byte, which 28 is not.
    ASSERT_TRUE(script.parse("load Le\xff\xfevel1\npref-str LevelLoad \xc3\x28\n", error)) << error;
    EXPECT_EQ(script.commands()[0].rest, "Le\xff\xfevel1");
}

}  // namespace
}  // namespace rb
