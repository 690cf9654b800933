#pragma once
// The SQLite file behind the preference store: opening and checking it, reading every
// row once, and writing batches of rows. Not thread-safe: after opening, one thread
// (the store's writer) uses it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/pref_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rb {

struct OpenedPrefFile;

// Lets unique_ptr own SQLite handles.
struct SqliteFree {
    void operator()(sqlite3* db) const;
    void operator()(sqlite3_stmt* stmt) const;
};
using SqliteDb = std::unique_ptr<sqlite3, SqliteFree>;
using SqliteStmt = std::unique_ptr<sqlite3_stmt, SqliteFree>;

class PrefFile {
public:
    enum class Outcome {
        writable,     // ours, read whole, and open for writing
        readOnly,     // ours and read whole, but the file or its folder cannot be written
        damaged,      // ours, but SQLite found damage; `rows` holds what could be read
        unreadable,   // not a database at all: garbage, a text file, a forged header
        foreign,      // a database of some other program; never touched
        unavailable,  // cannot be reached: rights, a folder, locked
    };

    // Opens or creates the file and reads every row.
    static OpenedPrefFile open(const std::string& path);

    // Writes all rows in one transaction. On failure nothing is written and `error`
    // says why.
    bool write(const std::vector<PrefRow>& rows, std::string& error);

private:
    PrefFile(SqliteDb db, SqliteStmt upsert) : db_(std::move(db)), upsert_(std::move(upsert)) {}

    SqliteDb db_;  // declared first so that statements are finalized before it closes
    SqliteStmt upsert_;
};

struct OpenedPrefFile {
    std::optional<PrefFile> file;  // set when the outcome is writable
    PrefFile::Outcome outcome = PrefFile::Outcome::writable;
    std::string reason;              // one line: why it is not writable
    std::vector<PrefRow> rows;       // every readable row
    std::vector<std::string> notes;  // one line per row that could not be read
};

// Renames a store file that cannot be read to "<path>.corrupt-N" (first free N), its
// -wal and -shm companions along with it. Returns the new name, or nothing if the
// rename failed (`error` says why).
std::optional<std::string> moveAsideCorrupt(const std::string& path, std::string& error);

// Replaces a damaged store file by a fresh one holding `rows`: the fresh file is
// written whole beside it first, then the damaged one is moved aside as above and
// the fresh one renamed into its place. Returns the damaged file's new name.
std::optional<std::string> replaceDamaged(const std::string& path, const std::vector<PrefRow>& rows,
                                          std::string& error);

}  // namespace rb
