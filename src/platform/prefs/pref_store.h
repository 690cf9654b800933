#pragma once
// The saved-progress store: 32-bit int and string values by key.
//
// Reads come from memory. Writes change memory at once and are persisted by a
// background writer thread to SQLite (WAL) in batched transactions, so no frame
// waits on the disk. A killed process loses at most the last fraction of a
// second of writes, never the file; destruction flushes everything. No key is
// ever deleted.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace rb {

class PrefStore {
public:
    // Called from the constructor, and from the writer thread when a save fails.
    // Without one, lines go to stderr.
    using LogFn = std::function<void(const std::string&)>;

    // A store that lives only in memory (fresh and empty).
    PrefStore();
    // Opens or creates the store file at `path` (its folder is created). A file that
    // cannot be opened or read as a store is renamed aside to "<path>.corrupt-N"
    // (first free N), a line naming both files goes to `log`, and the store starts
    // empty in a new file.
    explicit PrefStore(const std::string& path, LogFn log = {});

    // For tests of the writer's pacing: its clock, a failure to inject into the
    // next transactions, and a report of each one. Called on the writer thread.
    struct WriterHooks {
        using TimePoint = std::chrono::steady_clock::time_point;
        // The clock the writer paces itself by; it looks again every millisecond.
        std::function<TimePoint()> now;
        // The writer looked at the clock at `now` and waits until `until` to write.
        std::function<void(TimePoint now, TimePoint until)> waiting;
        // True (with an error text) fails the transaction about to be written.
        std::function<bool(std::string& error)> failWrite;
        // A transaction of `rows` rows was written, or failed.
        std::function<void(std::size_t rows, bool ok)> wrote;
    };
    PrefStore(const std::string& path, LogFn log, WriterHooks hooks);
    ~PrefStore();  // flushes
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    int getInt(std::string_view key, int defaultValue) const;
    std::string getString(std::string_view key, std::string_view defaultValue) const;
    bool has(std::string_view key) const;
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);

    // Every key with its value, sorted by key (dumps and tools; the game never
    // enumerates keys).
    std::vector<std::pair<std::string, std::variant<int, std::string>>> snapshot() const;

    // Blocks until every write made so far is committed to the file.
    void flush();
    const std::string& path() const;

    // $XDG_DATA_HOME/ravelbrook, else $HOME/.local/share/ravelbrook.
    static std::string defaultDataDir();
    static constexpr const char* kFileName = "prefs.sqlite";

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rb
