#pragma once
// A scenario script: one command per line, '#' starts a comment. Parsing
// checks every line before anything runs.
#include <cstddef>
#include <string>
#include <vector>

namespace rb {

struct ScenarioCommand {
    int line = 0;                    // 1-based line number in the script
    std::string text;                // the line as written, for messages
    std::string name;                // "load", "expect", "pref", ...
    std::string what;                // for expect: "pref", "field", "active", ...
    std::vector<std::string> words;  // the words after name (and what)
    std::string rest;                // the rest of the line after the fixed words, unquoted
    int frames = 0;                  // frames the command runs (frames, wait, pointer, ...)
};

class ScenarioScript {
public:
    // Limits that keep every script finite and its run short enough to wait for.
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static constexpr int kMaxFrames = 60 * 60 * 60;  // an hour of game time, in all
    static constexpr std::size_t kMaxCommands = 100000;
    static constexpr std::size_t kMaxBytes = 4 << 20;

    // False and an error naming the line when the script is malformed.
    bool parse(const std::string& text, std::string& error);
    bool load(const std::string& path, std::string& error);
    const std::vector<ScenarioCommand>& commands() const { return commands_; }

private:
    std::vector<ScenarioCommand> commands_;
};

// "2026-06-15 12:00" -> fields; false when malformed.
bool parseClockText(const std::string& text, int& year, int& month, int& day, int& hour,
                    int& minute);

}  // namespace rb
