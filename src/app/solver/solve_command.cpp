/*
 * Carries out the solve command: runSolve parses the arguments into Options and hands them to one
 * of four modes. Solving and reporting warm up first, then search through a LevelSolver on a
 * SimulationPool. Verifying starts fresh processes that run the replay mode, and reads back the
 * one line each of them prints. Results go to stdout and complaints to stderr, and each mode's
 * return value becomes the exit status.
 */
#include "app/solver/solve_command.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "app/solver/fresh_processes.h"
#include "app/solver/headless_game.h"
#include "app/solver/level_solver.h"
#include "app/solver/random_play.h"
#include "app/solver/simulation_pool.h"
#include "app/solver/stored_solution.h"
#include "game/shared_words.h"

namespace rb {

namespace {

struct Options {
    enum class Mode { Solve, Verify, Replay, Report } mode = Mode::Solve;
    std::vector<std::string> words;  // the level, the replay count, the report's levels
    // Seconds for one search; the report gives each level this much anew, so ten levels may take
    // ten times as long.
    double budget = 300;
    int jobs = 0;  // 0: every core
    int tries = 1000;
    bool trace = false;
};

int usage() {
    std::fprintf(stderr,
                 "usage: ravelbrook solve LEVEL [--budget SECONDS] [--jobs N] [--trace]\n"
                 "       ravelbrook solve --verify LEVEL [N] [--jobs N]\n"
                 "       ravelbrook solve --replay LEVEL   (one replay of --verify)\n"
                 "       ravelbrook solve --report [LEVELS] [--budget SECONDS] [--jobs N] "
                 "[--tries N]\n"
                 "LEVELS: names and ranges, such as Level1,Level4 or 1-10 (default: every "
                 "designed level)\n");
    return 2;
}

// Accepts 1 to 1000000 and leaves `out` alone otherwise, so a caller's default survives a bad
// text. "12x" fails because parsing stops at the x, and a number too long for a long is clamped by
// strtol to a value beyond the limit.
bool wholeNumber(const std::string& text, int& out) {
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || !end || *end != '\0' || n < 1 || n > 1000000) return false;
    out = static_cast<int>(n);
    return true;
}

// Reads the pictures and sounds once, here, so that every simulation's
// process starts with them. The game is gone (its threads with it) before
// any simulation's process is made.
void warmUp() {
    HeadlessGame game;
}

int cores() {
    // sysconf gives -1 when it cannot tell, which becomes one job.
    const long n = sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? static_cast<int>(n) : 1;
}

// Options and words may come in any order, and the last mode flag given wins. On false the reason
// has already been printed, and runSolve adds the usage text.
bool parse(const std::vector<std::string>& args, Options& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--verify") {
            o.mode = Options::Mode::Verify;
        } else if (a == "--report") {
            o.mode = Options::Mode::Report;
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a == "--replay") {
            o.mode = Options::Mode::Replay;
        } else if (a == "--budget" || a == "--jobs" || a == "--tries") {
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "ravelbrook solve: %s needs a value\n", a.c_str());
                return false;
            }
            // Stepping `i` here consumes the value, so the loop does not take it for a level name.
            const std::string& value = args[++i];
            char* end = nullptr;
            const double seconds = std::strtod(value.c_str(), &end);
            // wholeNumber stores straight into the options, while the budget is stored only after
            // the check below. The strtod result counts for --budget alone, which may therefore be
            // a fraction such as 0.5.
            const bool ok = a == "--budget" ? !value.empty() && *end == '\0' && seconds > 0
                            : a == "--jobs" ? wholeNumber(value, o.jobs)
                                            : wholeNumber(value, o.tries);
            if (!ok) {
                std::fprintf(stderr, "ravelbrook solve: %s needs a positive number, not '%s'\n",
                             a.c_str(), value.c_str());
                return false;
            }
            if (a == "--budget") o.budget = seconds;
        } else if (a.rfind("--", 0) == 0) {
            std::fprintf(stderr, "ravelbrook solve: unknown option '%s'\n", a.c_str());
            return false;
        } else {
            // What a word means depends on the mode, so the modes check the words themselves.
            o.words.push_back(a);
        }
    }
    return true;
}

// "Level4", "4", "1-10", "Level1-Level10"; false for anything else.
bool addLevels(const std::string& item, std::vector<std::string>& levels) {
    // Reduces "Level4" to "4" first, so both spellings pass the same range check.
    auto number = [](std::string text, int& n) {
        if (scenes::isLevel(text)) text = scenes::levelNumberText(text);
        return wholeNumber(text, n) && n <= scenes::kLevelCount;
    };
    // Splits at the first dash: "1-10" becomes 1 and 10. "5-" fails on its empty second half and
    // "10-1" on its order, both before anything is added to `levels`.
    const auto dash = item.find('-');
    int from = 0, to = 0;
    if (dash == std::string::npos) {
        if (!number(item, from)) return false;
        to = from;
    } else if (!number(item.substr(0, dash), from) || !number(item.substr(dash + 1), to) ||
               to < from) {
        return false;
    }
    // Repeats are kept, so "4,3-5" puts level 4 in the list twice.
    for (int n = from; n <= to; ++n) levels.push_back(scenes::level(n));
    return true;
}

// Two arrows and one bomb give "2 arrows, 1 bomb"; kinds with none granted are left out. The rows
// of `names` are indexed by the kind's number.
std::string grantedText(const LevelFacts& f) {
    const char* names[kShotKinds][2] = {
        {"arrow", "arrows"}, {"bomb", "bombs"}, {"balloon", "balloons"}, {"knife", "knives"}};
    std::string text;
    for (int k = 0; k < kShotKinds; ++k) {
        if (f.shots[k] <= 0) continue;
        if (!text.empty()) text += ", ";
        text += std::to_string(f.shots[k]) + " " + names[k][f.shots[k] == 1 ? 0 : 1];
    }
    return text.empty() ? "none" : text;
}

// The search's simulations start from a copy of one load; the script must
// win the same way as `sim` runs it, from nothing, in a process of its own.
bool winsInFreshProcess(const std::string& script, std::string& error) {
    std::string path =
        (std::filesystem::temp_directory_path() / "ravelbrook-solution-XXXXXX.txt").string();
    // mkstemps fills in the X's within `path` itself, so `path` names the real file from here on.
    // The 4 is the length of ".txt", the suffix it must leave alone.
    const int fd = mkstemps(path.data(), 4);
    if (fd < 0) {
        error = "cannot write a file to check the solution in: " + path;
        return false;
    }
    // A short write counts as a failure too, since a truncated script would be a different one;
    // `runs` then stays empty.
    const bool written =
        write(fd, script.data(), script.size()) == static_cast<ssize_t>(script.size());
    close(fd);
    const auto runs = written ? runFreshProcesses({"sim", path}, 1, 1) : std::vector<FreshRun>{};
    // Removed before the result is looked at, so neither return below leaves the file behind.
    std::filesystem::remove(path);
    if (runs.empty() || runs[0].status != 0) {
        error = "the solution found does not win when `ravelbrook sim` replays it:\n" + script +
                (runs.empty() ? std::string() : runs[0].output);
        return false;
    }
    return true;
}

// Returns 2 for a bad name or a level that cannot be surveyed, 1 when no win is found or the win
// does not repeat, and 0 once the script is printed. The survey must come before the search, as
// its facts also go into the heading.
int solveLevel(const Options& o) {
    if (o.words.size() != 1) return usage();
    const std::string& level = o.words[0];
    if (!scenes::isLevel(level)) {
        std::fprintf(stderr, "ravelbrook solve: '%s' is not a level name (Level1 to Level%d)\n",
                     level.c_str(), scenes::kLevelCount);
        return 2;
    }
    warmUp();
    SimulationPool pool(o.jobs > 0 ? o.jobs : cores());
    LevelSolver solver(level, pool);
    solver.setTrace(o.trace);
    std::string error;
    if (!solver.survey(error)) {
        std::fprintf(stderr, "ravelbrook solve: %s\n", error.c_str());
        return 2;
    }
    const Solution s = solver.solve(o.budget);
    if (!s.found) {
        std::fprintf(stderr,
                     "ravelbrook solve: %s not solved: %s (%lld simulations in %.1f s on %d "
                     "processes)\n",
                     level.c_str(), s.why.c_str(), s.simulationsRun, s.seconds, pool.jobs());
        return 1;
    }
    // Checked before anything is printed, so stdout stays empty unless the script has won again in
    // a new process.
    if (!winsInFreshProcess(s.script, error)) {
        std::fprintf(stderr, "ravelbrook solve: %s: %s\n", level.c_str(), error.c_str());
        return 1;
    }
    std::printf(
        "# %s won with %zu of its shots (%s); found by ravelbrook solve after %lld "
        "simulations\n",
        level.c_str(), s.shots.size(), grantedText(solver.facts()).c_str(), s.simulations);
    std::fputs(s.script.c_str(), stdout);
    // Flushed before the summary goes to stderr, so that the script comes first when both streams
    // reach the same terminal.
    std::fflush(stdout);
    std::fprintf(stderr,
                 "ravelbrook solve: %s won with %zu shots after %lld simulations (%lld run) in "
                 "%.1f s on %d processes\n",
                 level.c_str(), s.shots.size(), s.simulations, s.simulationsRun, s.seconds,
                 pool.jobs());
    return 0;
}

// Replays the stored solution many times, each in a new process, and compares the hashes of the
// final worlds. It returns 0 only if every replay won and all hashes are equal.
int verifyLevel(const Options& o) {
    if (o.words.empty() || o.words.size() > 2) return usage();
    const std::string& level = o.words[0];
    int replays = 100;
    if (o.words.size() == 2 && !wholeNumber(o.words[1], replays)) {
        std::fprintf(stderr,
                     "ravelbrook solve: --verify needs a whole number of replays, not '%s'\n",
                     o.words[1].c_str());
        return 2;
    }
    std::string script, error;
    // The text is not used further here: reading it shows a missing solution at once, before any
    // process starts, and each replay reads the file itself.
    if (!readSolution(level, script, error)) {
        std::fprintf(stderr, "ravelbrook solve: %s\n", error.c_str());
        return 2;
    }
    const auto outputs =
        runFreshProcesses({"solve", "--replay", level}, replays, o.jobs > 0 ? o.jobs : cores());
    int won = 0;
    // Counts the replays that ended with each hash; one entry means one common world.
    std::map<std::uint64_t, int> worlds;
    for (const FreshRun& run : outputs) {
        int status = -1;
        unsigned long long hash = 0;
        // A replay that printed no such line, for example because it crashed, adds neither a win
        // nor a world.
        if (std::sscanf(run.output.c_str(), "%d %llx", &status, &hash) != 2) continue;
        if (status == 0) ++won;
        ++worlds[hash];
    }
    // Both tests are needed: if 99 of 100 replays win with one hash and the last prints nothing,
    // there is still just one world, but 99 wins are not 100.
    const bool same = worlds.size() == 1 && won == replays;
    std::printf("%s: %d of %d replays won; %s", level.c_str(), won, replays,
                same ? "every one ended in the same world" : "they ended in");
    if (same) {
        std::printf(" (hash %016llx)\n", static_cast<unsigned long long>(worlds.begin()->first));
    } else {
        std::printf(" %zu different worlds:", worlds.size());
        for (const auto& [hash, n] : worlds)
            std::printf(" %016llx x%d", static_cast<unsigned long long>(hash), n);
        std::printf("\n");
    }
    return same ? 0 : 1;
}

// One replay of the stored solution in this process: "STATUS HASH".
int replayLevel(const Options& o) {
    if (o.words.size() != 1) return usage();
    std::string script, error;
    if (!readSolution(o.words[0], script, error)) {
        std::fprintf(stderr, "ravelbrook solve: %s\n", error.c_str());
        return 2;
    }
    const Replay r = replayScript(script);
    // verifyLevel reads this line back with sscanf, so the two formats must change together.
    std::printf("%d %016llx\n", r.status, static_cast<unsigned long long>(r.hash));
    return r.status;
}

// Prints one table row per level, from a search and a round of random play that share one pool.
// Returns 1 if a level was not solved or a named one could not be surveyed.
int report(const Options& o) {
    warmUp();
    SimulationPool pool(o.jobs > 0 ? o.jobs : cores());
    std::vector<std::string> levels;
    for (const std::string& word : o.words) {
        std::stringstream items(word);
        // Empty items are skipped, so "1,,4" names two levels.
        for (std::string item; std::getline(items, item, ',');)
            if (!item.empty() && !addLevels(item, levels)) {
                std::fprintf(stderr, "ravelbrook solve: '%s' names no level (1 to %d)\n",
                             item.c_str(), scenes::kLevelCount);
                return 2;
            }
    }
    // Must be noted before the list is filled, because afterwards it is no longer empty and the
    // loop could not tell named levels from the default.
    const bool everyDesigned = levels.empty();
    if (everyDesigned)
        for (int n = 1; n <= scenes::kLevelCount; ++n) levels.push_back(scenes::level(n));
    std::printf("%-8s %-26s %8s %8s %8s %8s %8s\n", "level", "shots granted", "stored", "found",
                "needed", "random", "seconds");
    int failed = 0;
    for (const std::string& level : levels) {
        LevelSolver solver(level, pool);
        std::string error;
        if (!solver.survey(error)) {
            // Every level when none is named: the placeholders are left out.
            if (!everyDesigned) {
                std::printf("%-8s %s\n", level.c_str(), error.c_str());
                ++failed;
            }
            continue;
        }
        std::string script;
        // A missing stored solution shows as "none" and does not count as a failure.
        const std::string stored =
            readSolution(level, script, error) ? std::to_string(shotsIn(script)) : "none";
        const Solution s = solver.solve(o.budget);
        // Runs even when the search found nothing, reusing the facts from the survey above.
        const RandomPlayResult random = randomPlay(level, solver.facts(), o.tries, pool);
        const std::string found = s.found ? std::to_string(s.shots.size()) : "none";
        const std::string needed = s.found ? std::to_string(s.simulations) : "-";
        std::printf("%-8s %-26s %8s %8s %8s %7.1f%% %8.1f\n", level.c_str(),
                    grantedText(solver.facts()).c_str(), stored.c_str(), found.c_str(),
                    needed.c_str(), 100 * random.share(), s.seconds);
        // A search can take the whole budget, so each row is pushed out as soon as it is ready,
        // even into a pipe.
        std::fflush(stdout);
        if (!s.found) ++failed;
    }
    std::printf(
        "\nstored/found: shots in the stored solution and in the one found now; "
        "needed: simulations\nthe search ran before its first win; random: share of %d "
        "random tries that won\n",
        o.tries);
    // The pool counts from its construction, so this covers all the levels together.
    if (pool.failures() > 0) std::printf("%lld simulations crashed\n", pool.failures());
    return failed ? 1 : 0;
}

}  // namespace

int runSolve(const std::vector<std::string>& args) {
    Options o;
    if (!parse(args, o)) return usage();
    switch (o.mode) {
        case Options::Mode::Verify:
            return verifyLevel(o);
        case Options::Mode::Replay:
            return replayLevel(o);
        case Options::Mode::Report:
            return report(o);
        case Options::Mode::Solve:
            break;
    }
    return solveLevel(o);
}

}  // namespace rb
