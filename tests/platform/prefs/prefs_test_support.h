#pragma once
// A private folder per test, and a log that remembers its lines.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/pref_store.h"

namespace rb::test {

// "k" + std::to_string(i) trips a false -Wrestrict in GCC 12.
inline std::string numbered(std::string_view prefix, long long i) {
    std::string s(prefix);
    s += std::to_string(i);
    return s;
}

class TempDir {
public:
    TempDir() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("rb-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// The writer thread may log too, hence the lock.
class LogLines {
public:
    PrefStore::LogFn fn() {
        return [this](const std::string& line) {
            const std::lock_guard lock(mutex_);
            lines_.push_back(line);
        };
    }
    std::vector<std::string> lines() const {
        const std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// Runs `body` in a child process for which `readOnly` cannot be written (its
// gtest failures make the child fail). Rights do not bind root, so a root child
// becomes "nobody", who may write nothing root made; `writable` paths are opened
// to everyone first. Anyone else just loses the write bits of `readOnly`.
inline void withoutWriteRights(const std::vector<std::string>& readOnly,
                               const std::vector<std::string>& writable,
                               const std::function<void()>& body) {
    const bool root = ::geteuid() == 0;
    for (const std::string& p : writable) ::chmod(p.c_str(), 0777);
    if (!root)
        for (const std::string& p : readOnly) ::chmod(p.c_str(), 0555);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        body();
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!root)
        for (const std::string& p : readOnly) ::chmod(p.c_str(), 0755);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the child without write rights failed (status " << status << ")";
}

}  // namespace rb::test
