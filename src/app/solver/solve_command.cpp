#include "app/solver/solve_command.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/solver/level_solver.h"
#include "app/solver/simulation_pool.h"

namespace rb {

namespace {

struct Options {
    std::string level;
    double budget = 120;
    int jobs = 0;  // 0: every core
};

int usage() {
    std::fprintf(stderr,
                 "usage: ravelbrook solve LEVEL [--budget SECONDS] [--jobs N]\n"
                 "       ravelbrook solve --verify LEVEL [N]\n"
                 "       ravelbrook solve --report [LEVELS] [--budget SECONDS] [--jobs N]\n");
    return 2;
}

bool parseNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0';
}

int cores() {
    const long n = sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? static_cast<int>(n) : 1;
}

int solveLevel(const Options& o) {
    SimulationPool pool(o.jobs > 0 ? o.jobs : cores());
    LevelSolver solver(o.level, pool);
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
                     o.level.c_str(), s.why.c_str(), s.simulationsRun, s.seconds, pool.jobs());
        return 1;
    }
    std::printf("# %s won with %zu shots; found by ravelbrook solve after %lld simulations\n",
                o.level.c_str(), s.shots.size(), s.simulations);
    std::fputs(s.script.c_str(), stdout);
    std::fprintf(stderr,
                 "ravelbrook solve: %s won with %zu shots after %lld simulations (%lld run) in "
                 "%.1f s on %d processes\n",
                 o.level.c_str(), s.shots.size(), s.simulations, s.simulationsRun, s.seconds,
                 pool.jobs());
    return 0;
}

}  // namespace

int runSolve(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        double value = 0;
        if ((a == "--budget" || a == "--jobs") && i + 1 < args.size()) {
            if (!parseNumber(args[++i], value) || value <= 0) {
                std::fprintf(stderr, "ravelbrook solve: %s needs a positive number, not '%s'\n",
                             a.c_str(), args[i].c_str());
                return usage();
            }
            if (a == "--budget")
                o.budget = value;
            else
                o.jobs = static_cast<int>(value);
        } else if (o.level.empty() && a.rfind("--", 0) != 0) {
            o.level = a;
        } else {
            std::fprintf(stderr, "ravelbrook solve: unknown argument '%s'\n", a.c_str());
            return usage();
        }
    }
    if (o.level.empty()) return usage();
    return solveLevel(o);
}

}  // namespace rb
