#pragma once
// A private folder per test, and a log that remembers its lines.
#include <unistd.h>

#include <filesystem>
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

}  // namespace rb::test
