// `ravelbrook solve` as a designer meets it: a level it solves prints a script
// that `sim` wins; anything it cannot work with is refused with exit 2 and a
// line that names what is wrong.
#include "app/solver/solve_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/solver/fresh_processes.h"
#include "app/solver/stored_solution.h"

namespace rb {
namespace {

// The status starts at -1, which no test here expects, so a result that was never filled in can't
// pass for success (0) or refusal (2).
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the command inside this process, with stdout and stderr captured apart so that the script
// can be replayed without the progress text. Both captures must be ended before the next call,
// since GoogleTest allows one capturer per stream.
Outcome solve(const std::vector<std::string>& args) {
    setFreshProgram(RB_PROGRAM);
    Outcome r;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    r.status = runSolve(args);
    r.out = testing::internal::GetCapturedStdout();
    r.err = testing::internal::GetCapturedStderr();
    return r;
}

TEST(SolveCommandTest, PrintsAScriptThatWins) {
    const Outcome r = solve({"Level1", "--jobs", "2"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Searching backwards from position 0 can match only at the very start, so this is a "begins
    // with" check.
    EXPECT_EQ(r.out.rfind("# Level1 won with", 0), 0u) << r.out;
    // The newlines on both sides make the match a whole line, so a longer name such as Level10
    // would not satisfy it.
    EXPECT_NE(r.out.find("\nload Level1\n"), std::string::npos);
    EXPECT_NE(r.out.find("\nexpect active InGameUI.GameWonUi\n"), std::string::npos);
    EXPECT_NE(r.out.find("\nexpect pref Level1_stars == 3\n"), std::string::npos);
    EXPECT_EQ(replayScript(r.out).status, 0) << r.out;
    EXPECT_NE(r.err.find("simulations"), std::string::npos) << r.err;
}

TEST(SolveCommandTest, RefusesWhatItCannotWorkWith) {
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{}, "usage"},
        {{"../scenes/Level1"}, "is not a level name"},
        {{"Level60"}, "no level state"},
        {{"Level1", "--jobs", "0"}, "--jobs needs a positive number"},
        {{"Level1", "--budget", "soon"}, "--budget needs a positive number"},
        {{"Level1", "--budget"}, "--budget needs a value"},
        {{"Level1", "--fast"}, "unknown option '--fast'"},
        {{"--verify", "Level60"}, "no stored solution for Level60"},
        {{"--verify", "Level1", "many"}, "a whole number of replays, not 'many'"},
        {{"--verify", "Level1/../../x"}, "is not a level name"},
        {{"--report", "0-3"}, "'0-3' names no level"},
        {{"--report", "Level9-Level2"}, "names no level"},
    };
    // Each case must both return 2 and name its own problem, so a refusal for another reason still
    // fails. The empty argument list is a case too.
    for (const auto& c : cases) {
        const Outcome r = solve(c.args);
        EXPECT_EQ(r.status, 2) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << "expected '" << c.says << "' in\n"
                                                         << r.err;
    }
}

}  // namespace
}  // namespace rb
