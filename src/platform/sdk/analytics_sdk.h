#pragma once
// The analytics SDK stand-in: sends an event by name. Each event is appended
// as a JSON line to a file in the data directory, which is rotated at a size
// (the file before is kept as "<file>.1"), and counted for the session; the
// most recent events are kept in memory. A session of any length stays bounded.
#include <cstddef>
#include <deque>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rb {

class AnalyticsSdk {
public:
    static constexpr std::size_t kKeptEvents = 1000;
    static constexpr long kMaxFileBytes = 1L << 20;

    // Empty path: events are kept in memory only.
    explicit AnalyticsSdk(const std::string& filePath = {});
    void send(std::string_view eventName);
    // The latest events, oldest first (at most kKeptEvents).
    const std::deque<std::string>& recent() const { return recent_; }
    // The same as a list, for tests that compare it whole.
    std::vector<std::string> sent() const { return {recent_.begin(), recent_.end()}; }
    // How often an event was sent this session.
    int count(std::string_view eventName) const;
    // Called for each event (the scenario runner prints them).
    std::function<void(const std::string&)> listener;

    static AnalyticsSdk& current();
    static void setCurrent(AnalyticsSdk* sdk);

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };
    void append(const std::string& line);

    std::deque<std::string> recent_;
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> counts_;
    std::string path_;
    std::ofstream file_;
    long fileBytes_ = 0;
};

}  // namespace rb
