#pragma once
// The debug log. Every line is kept in memory for a while (tests and the
// scenario runner read it), appended to a log file when one is open, and
// echoed to standard error when it is a warning or an error, or when the
// log is verbose. A line that repeats the one before it is folded: it is
// counted, not kept again, and the file and standard error get one
// "... repeated N times" when the run of repeats ends. Some rules write the
// same line every frame; folding keeps that from filling memory and disk.
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace rb {

enum class LogLevel { Debug, Warning, Error };

class Log {
public:
    // Entries kept in memory; the oldest go first.
    static constexpr size_t kKeptEntries = 1000;
    // The log file stops growing at this size (a line says so).
    static constexpr long kMaxFileBytes = 4L << 20;

    struct Entry {
        std::string text;
        LogLevel level = LogLevel::Debug;
        long long count = 1;  // times it came in a row
    };

    Log() = default;
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void write(std::string_view line, LogLevel level = LogLevel::Debug);
    void warn(std::string_view line) { write(line, LogLevel::Warning); }
    void error(std::string_view line) { write(line, LogLevel::Error); }

    const std::deque<Entry>& entries() const { return entries_; }
    bool contains(std::string_view text) const;
    // Lines containing `text` among those kept, repeats included.
    long long count(std::string_view text) const;

    // Appends to `path` from now on; the file a previous run left there is
    // kept as `path` + ".1". False (and nothing written) when it cannot be opened.
    bool openFile(const std::string& path);
    // Writes out a pending repeat count and flushes the file.
    void flush();

    // Called for every line as it comes, repeats too (the scenario runner prints them).
    std::function<void(const std::string&)> listener;
    bool echoToStderr = true;  // warnings and errors
    bool verbose = false;      // every line to standard error

private:
    void emit(std::string_view text, LogLevel level);
    void endRepeats();

    std::deque<Entry> entries_;
    std::FILE* file_ = nullptr;
    long fileBytes_ = 0;
    bool fileFull_ = false;
    long long shownRepeats_ = 0;  // of the last entry, already reported
};

// "3,700": thousands marked, as the fold note writes them.
std::string groupedNumber(long long n);

}  // namespace rb
