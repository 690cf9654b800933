#pragma once
// The analytics SDK stand-in: sends an event by name. Each event is appended
// as a JSON line to a file in the data directory and kept in memory for the
// session.
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

class AnalyticsSdk {
public:
    // Empty path: events are kept in memory only.
    explicit AnalyticsSdk(const std::string& filePath = {});
    void send(std::string_view eventName);
    const std::vector<std::string>& sent() const { return sent_; }
    int count(std::string_view eventName) const;
    // Called for each event (the scenario runner prints them).
    std::function<void(const std::string&)> listener;

    static AnalyticsSdk& current();
    static void setCurrent(AnalyticsSdk* sdk);

private:
    std::vector<std::string> sent_;
    std::ofstream file_;
};

}  // namespace rb
