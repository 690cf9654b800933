/*
 * Starts child programs through posix_spawnp with a merged environment and waits for them.
 * runProcess reads the child's output through a pipe until it closes, timing either one line or
 * the whole run, and then collects the exit status. peakResidentKb wraps a command in the time
 * tool and goes through runProcess, while VirtualDisplay keeps its X server from constructor to
 * destructor. Each child that is started is also waited for, so none stays behind as a zombie.
 */
#include "app/bench_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

extern char** environ;

namespace rb {

namespace {

// This process's variables with `extra` on top. The match includes the equals sign, so replacing
// DISPLAY leaves DISPLAY_MODE=1 alone.
std::vector<std::string> mergedEnvironment(const Environment& extra) {
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const auto& [key, value] : extra)
            replaced = replaced || entry.rfind(key + "=", 0) == 0;
        if (!replaced) out.push_back(entry);
    }
    for (const auto& [key, value] : extra) out.push_back(key + "=" + value);
    return out;
}

// The pointers lead into `strings`, which must stay alive and unchanged until the spawn; the null
// ends the list, as exec expects.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// Spawns with stdout into `outFd` (or /dev/null when -1), stdin and stderr on /dev/null.
int spawn(const std::vector<std::string>& argv, const Environment& extra, int outFd) {
    std::vector<std::string> args = argv;
    std::vector<std::string> env = mergedEnvironment(extra);
    std::vector<char*> argp = pointers(args), envp = pointers(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (outFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

}  // namespace

std::string selfPath() {
    std::error_code ec;
    const auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("ravelbrook") : p.string();
}

ProcessRun runProcess(const std::vector<std::string>& argv, const Environment& extra,
                      const std::string& untilLine) {
    ProcessRun run;
    int pipeFds[2];
    // Close-on-exec keeps the child from holding spare copies of the pipe; the copy dup2 makes as
    // its stdout does not carry the flag.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return run;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const int pid = spawn(argv, extra, pipeFds[1]);
    // With our own write end open, read would not see the end of the output after the child is
    // gone.
    close(pipeFds[1]);
    if (pid < 0) {
        close(pipeFds[0]);
        return run;
    }
    run.started = true;
    // Read everything it prints, noting when the line shows.
    std::string pending;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        // Goes on reading after the line is found, or a full pipe would block the child.
        if (untilLine.empty() || run.sawLine) continue;
        pending.append(buffer, static_cast<size_t>(n));
        // A read may end inside a line, so the rest waits in `pending`: "rea" and then "dy" with a
        // newline together match "ready".
        for (size_t nl; (nl = pending.find('\n')) != std::string::npos;) {
            if (pending.compare(0, nl, untilLine) == 0 && !run.sawLine) {
                run.sawLine = true;
                run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
            }
            pending.erase(0, nl + 1);
        }
    }
    close(pipeFds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (untilLine.empty())
        run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

long peakResidentKb(const std::vector<std::string>& argv, const Environment& extra) {
    constexpr const char* kTime = "/usr/bin/time";
    std::error_code ec;
    if (!std::filesystem::exists(kTime, ec)) return 0;
    const std::string report =
        (std::filesystem::temp_directory_path() / ("ravelbrook-peak-" + std::to_string(getpid())))
            .string();
    // The tool writes its figure to a separate file, apart from the program's output, named by our
    // process id so that two benchmarks at once do not share it.
    std::vector<std::string> timed{kTime, "-f", "%M", "-o", report};
    timed.insert(timed.end(), argv.begin(), argv.end());
    const ProcessRun run = runProcess(timed, extra);
    long kb = 0;
    if (run.status == 0)
        if (FILE* f = std::fopen(report.c_str(), "r")) {
            if (std::fscanf(f, "%ld", &kb) != 1) kb = 0;
            std::fclose(f);
        }
    std::filesystem::remove(report, ec);
    return kb;
}

VirtualDisplay::VirtualDisplay() {
    if (const char* d = std::getenv("DISPLAY"); d && *d) {
        name_ = d;
        return;
    }
    // Xvfb writes the display number it picked to the descriptor we give it.
    int fds[2];
    // No close-on-exec here: Xvfb must inherit the write end under the number passed to it.
    if (pipe(fds) != 0) return;
    pid_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x720x24",
                  "-nolisten", "tcp"},
                 {}, -1);
    close(fds[1]);
    if (pid_ < 0) {
        close(fds[0]);
        return;
    }
    std::string number;
    // Each wait for a character is limited to 5 s, so a server that stays silent does not hang the
    // benchmark. "99" and a newline give ":99".
    pollfd p{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&p, 1, 5000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return;
    name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
    // A display taken from DISPLAY left pid_ at -1 and is not ours to end.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace rb
