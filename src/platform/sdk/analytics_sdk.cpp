/*
 * Records each event in three places, memory, a per-name count and a log file, and then tells the
 * listener. The file's size is tracked in fileBytes_ so that append() can rotate it without asking
 * the file system each time.
 */
#include "platform/sdk/analytics_sdk.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include <nlohmann/json.hpp>

namespace rb {

namespace {
AnalyticsSdk* currentSdk = nullptr;
}

AnalyticsSdk::AnalyticsSdk(const std::string& filePath) : path_(filePath) {
    if (path_.empty()) return;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path_, ec);
    // An existing log counts towards the limit, so rotation also holds across runs; a size that
    // cannot be read counts as 0.
    fileBytes_ = ec ? 0 : static_cast<long>(size);
    file_.open(path_, std::ios::app);
}

void AnalyticsSdk::send(std::string_view eventName) {
    if (recent_.size() == kKeptEvents) recent_.pop_front();
    recent_.emplace_back(eventName);
    const std::string& name = recent_.back();
    // Counts are kept apart from recent_, so they stay right after old names drop out of it.
    if (const auto it = counts_.find(name); it != counts_.end()) {
        ++it->second;
    } else {
        counts_.emplace(name, 1);
    }
    if (file_) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        const nlohmann::json line{
            {"event", name},
            {"time", std::chrono::duration_cast<std::chrono::milliseconds>(now).count()}};
        // Bytes that are not valid UTF-8 are replaced instead of making dump() throw, and the
        // indent of -1 keeps the event on one line.
        append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    if (listener) listener(name);
}

void AnalyticsSdk::append(const std::string& line) {
    // The 1 is the newline: at 1048570 bytes, a 10-byte line would make 1048581, over 1048576, so
    // the file rotates first. An empty file takes a line of any length.
    if (fileBytes_ + static_cast<long>(line.size()) + 1 > kMaxFileBytes && fileBytes_ > 0) {
        // The file before is kept, so a reader sees at least the last kMaxFileBytes.
        file_.close();
        std::error_code ec;
        std::filesystem::rename(path_, path_ + ".1", ec);
        file_.open(path_, std::ios::app);
        fileBytes_ = 0;
        if (!file_) return;
    }
    file_ << line << '\n';
    file_.flush();
    fileBytes_ += static_cast<long>(line.size()) + 1;
}

int AnalyticsSdk::count(std::string_view eventName) const {
    const auto it = counts_.find(eventName);
    return it == counts_.end() ? 0 : it->second;
}

AnalyticsSdk& AnalyticsSdk::current() {
    static AnalyticsSdk fallback;  // events of a run without a host go nowhere
    return currentSdk ? *currentSdk : fallback;
}

void AnalyticsSdk::setCurrent(AnalyticsSdk* sdk) {
    currentSdk = sdk;
}

}  // namespace rb
