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
    enum class Failure {
        none,
        unreadable,   // the content is not a store: garbage, truncated, wrong table shape
        unavailable,  // the file cannot be reached: missing rights, a directory, locked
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
    std::optional<PrefFile> file;  // set when failure is none
    PrefFile::Failure failure = PrefFile::Failure::none;
    std::string reason;              // SQLite's own words for the failure
    std::vector<PrefRow> rows;       // every readable row
    std::vector<std::string> notes;  // one line per row that could not be read
};

// Renames a store file that cannot be read to "<path>.corrupt-N" (first free N), its
// -wal and -shm companions along with it. Returns the new name, or nothing if the
// rename failed (`error` says why).
std::optional<std::string> moveAsideCorrupt(const std::string& path, std::string& error);

}  // namespace rb
