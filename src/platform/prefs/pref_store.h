#pragma once
// The saved-progress store: 32-bit int and string values by key.
//
// Reads come from memory. Writes change memory at once and are persisted by a
// background writer thread to SQLite (WAL) in batched transactions, so no frame
// waits on the disk. A killed process loses at most the last fraction of a
// second of writes, never the file; close() (or destruction) saves everything.
// No key is ever deleted.
//
// Opening never loses progress that is on disk:
// - a file that can be read but not written (a read-only file or folder) is
//   shown as it is, with saving off, and one line says so;
// - a damaged file has every row that still reads carried into a fresh file
//   before it is moved aside to "<path>.corrupt-N";
// - a file that is no database is moved aside, and the store starts empty;
// - another program's database is left alone, and the store keeps to memory.
//
// Where the build has no threads (the browser), the writes are made on the
// caller's thread instead, with the same batching: by endGroup() once the
// batch window has passed (the game ends a group every frame), by flush() and
// by close().
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/threads.h"

namespace rb {

// Who writes the store file: a thread of its own, or the caller (see above).
enum class WriterMode { thread, caller };
inline constexpr WriterMode kDefaultWriterMode =
    kThreadsAvailable ? WriterMode::thread : WriterMode::caller;

class PrefStore {
public:
    // Called from the constructor, and from the writer thread when a save fails.
    // Without one, lines go to stderr.
    using LogFn = std::function<void(const std::string&)>;

    // A store that lives only in memory (fresh and empty).
    PrefStore();
    // Opens or creates the store file at `path` (its folder is created), as the
    // header says; every line about it goes to `log`.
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
    PrefStore(const std::string& path, LogFn log, WriterHooks hooks,
              WriterMode mode = kDefaultWriterMode);
    ~PrefStore();  // close()s, logging a failure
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

    // With groups on, writes reach the file only in whole groups: those made
    // between two calls of endGroup() are saved together or not at all. The game
    // ends a group at every frame, so that a clock stamp written in one frame is
    // never found torn after a crash. Off by default: each write is its own group.
    void setGrouped(bool grouped);
    void endGroup();

    // Blocks until every write made so far is committed to the file (or failed).
    void flush();
    // The final save: ends the group, saves everything, stops the writer. False
    // when changes of this run are not in the file (the store could not be
    // written, or the last save failed); `error` then says how many and why.
    // Later writes stay in memory only. A memory-only store always succeeds.
    bool close(std::string& error);

    // Whether writes reach a file (false for memory-only and read-only stores).
    bool saving() const;
    // Transactions written to the file so far (the browser copies the file to
    // its lasting storage each time this moves on).
    std::uint64_t savedCount() const;
    const std::string& path() const;

    // $XDG_DATA_HOME/ravelbrook, else $HOME/.local/share/ravelbrook.
    static std::string defaultDataDir();
    static constexpr const char* kFileName = "prefs.sqlite";

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rb
