#pragma once
// The debug log: kept in memory (tests and the scenario runner read it) and
// written to standard error.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

class Log {
public:
    void write(std::string_view line);
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    // Called for every line (the scenario runner prints them as JSON).
    std::function<void(const std::string&)> listener;
    bool echoToStderr = true;

private:
    std::vector<std::string> lines_;
};

}  // namespace rb
