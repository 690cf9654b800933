/*
 * Runs the same command line count times in child processes, at most jobs at a time, and returns
 * the standard output and exit status of each. Children start in index order and are collected
 * oldest first, each result going to the slot of its index. A run that cannot be started keeps the
 * FreshRun defaults.
 */
#include "app/solver/fresh_processes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <string>
#include <utility>

namespace rb {

namespace {

// Unless set otherwise, this is Linux's link to the running executable.
std::string& program() {
    static std::string path = "/proc/self/exe";
    return path;
}

struct Child {
    pid_t pid = 0;
    int index = 0;
    int output = -1;  // the read end of its standard output
};

// Takes over fd and closes it at the end of the output or on a read error.
std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    close(fd);
    return text;
}

}  // namespace

void setFreshProgram(std::string path) {
    program() = std::move(path);
}

std::vector<FreshRun> runFreshProcesses(const std::vector<std::string>& args, int count, int jobs) {
    std::vector<FreshRun> outputs(count);
    std::vector<char*> argv;
    std::string argv0 = "ravelbrook";
    argv.push_back(argv0.data());
    // argv points into these copies, so they must not change once their addresses are taken.
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::fflush(nullptr);
    std::deque<Child> running;
    int next = 0;
    jobs = std::max(1, jobs);
    while (next < count || !running.empty()) {
        while (next < count && static_cast<int>(running.size()) < jobs) {
            int pipeEnds[2];
            if (pipe(pipeEnds) != 0) break;
            const pid_t pid = fork();
            if (pid == 0) {
                close(pipeEnds[0]);
                dup2(pipeEnds[1], STDOUT_FILENO);
                close(pipeEnds[1]);
                execv(program().c_str(), argv.data());
                // Reached only if execv fails; _exit skips the exit handlers inherited from the
                // parent.
                _exit(127);
            }
            // If the parent kept this write end open, readAll would never see the end of the
            // output.
            close(pipeEnds[1]);
            if (pid < 0) {
                close(pipeEnds[0]);
                ++next;
                continue;
            }
            running.push_back({pid, next++, pipeEnds[0]});
        }
        // pipe failed and no child is left to free descriptors, so trying again could loop
        // forever.
        if (running.empty()) break;
        // The oldest first: its output to the end, then its exit. The others
        // run on meanwhile, and none can block on a full pipe for long.
        const Child oldest = running.front();
        running.pop_front();
        FreshRun& run = outputs[oldest.index];
        run.output = readAll(oldest.output);
        int status = 0;
        // A child ended by a signal leaves status at its default.
        if (waitpid(oldest.pid, &status, 0) == oldest.pid && WIFEXITED(status))
            run.status = WEXITSTATUS(status);
    }
    return outputs;
}

}  // namespace rb
