#include "platform/prefs/pref_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>

namespace rb {
namespace {

constexpr int kKindInt = 0;
constexpr int kKindString = 1;

// "Rvlb" in the file header: the mark of this game's store, so that no other
// program's database is ever taken for one.
constexpr int kApplicationId = 0x52766c62;

// WAL with synchronous=NORMAL: a commit survives the process being killed at any
// point, which is what a game needs. A power cut may lose the last commits (never
// the file), and we accept that.
constexpr const char* kSetup =
    "PRAGMA synchronous=NORMAL;"
    "PRAGMA application_id=1383492706;"
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ivalue INTEGER, svalue TEXT);";
static_assert(kApplicationId == 1383492706);

struct Column {
    const char* name;
    bool primaryKey;
};
constexpr Column kColumns[] = {
    {"key", true}, {"kind", false}, {"ivalue", false}, {"svalue", false}};

bool isDamage(int rc) {
    return (rc & 0xff) == SQLITE_CORRUPT;
}
// The content is no SQLite database at all.
bool isGarbage(int rc) {
    return (rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_FORMAT;
}
// What SQLite says when it may read a file but not make its -shm beside it.
bool isReadOnly(int rc) {
    return (rc & 0xff) == SQLITE_READONLY || (rc & 0xff) == SQLITE_CANTOPEN ||
           (rc & 0xff) == SQLITE_PERM;
}

std::string text(sqlite3_stmt* stmt, int col) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt, col)))
             : std::string();
}

int prepare(sqlite3* db, const char* sql, SqliteStmt& stmt) {
    sqlite3_stmt* s = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    stmt.reset(s);
    return rc;
}

int openDb(const std::string& name, int flags, SqliteDb& db) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    db.reset(raw);
    if (rc != SQLITE_OK) return rc;
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, 2000);
    // Until the file proves good, closing must neither fold its WAL into it nor delete
    // the WAL: both are kept as they are when the file is moved aside.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return SQLITE_OK;
}

// A file URI that opens the file as it stands, without a -shm beside it.
std::string immutableUri(const std::string& path) {
    const std::string absolute = std::filesystem::absolute(path).string();
    std::string uri = "file:";
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const unsigned char c : absolute) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?immutable=1";
}

// True when the file's WAL holds commits that an immutable read would miss.
bool hasWalData(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path + "-wal", ec);
    return !ec && size > 0;
}

enum class Shape { absent, good, wrong };

struct Identity {
    int applicationId = 0;
    Shape shape = Shape::absent;
    std::vector<std::string> tables;
};

// The first statements to read the schema, so a file that is no database fails here.
int identify(sqlite3* db, Identity& id) {
    SqliteStmt stmt;
    int rc = prepare(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid", stmt);
    if (rc != SQLITE_OK) return rc;
    std::size_t columns = 0;
    bool unexpected = false;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        unexpected = columns >= std::size(kColumns) ||
                     text(stmt.get(), 0) != kColumns[columns].name ||
                     (sqlite3_column_int(stmt.get(), 1) != 0) != kColumns[columns].primaryKey;
        if (unexpected) break;
        ++columns;
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return rc;
    id.shape = columns == 0 && !unexpected                     ? Shape::absent
               : columns == std::size(kColumns) && !unexpected ? Shape::good
                                                               : Shape::wrong;

    rc = prepare(db, "PRAGMA application_id", stmt);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW) return rc;
    id.applicationId = sqlite3_column_int(stmt.get(), 0);

    rc = prepare(db,
                 "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'",
                 stmt);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) id.tables.push_back(text(stmt.get(), 0));
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Why a database is some other program's, or "" when it is ours: marked with our
// id, or unmarked (a store from before the mark) holding only our table.
std::string foreignness(const Identity& id) {
    if (id.applicationId == kApplicationId) return "";
    if (id.applicationId != 0)
        return "its application id is " + std::to_string(id.applicationId) + ", not this game's";
    if (id.shape == Shape::wrong) return "its table prefs has columns of another shape";
    for (const std::string& table : id.tables)
        if (table != "prefs") return "it holds a table '" + table + "'";
    return "";
}

// The first problem quick_check names, on one line, and how many more there are.
int quickCheck(sqlite3* db, std::string& damage) {
    SqliteStmt stmt;
    int rc = prepare(db, "PRAGMA quick_check", stmt);
    if (rc != SQLITE_OK) return rc;
    std::vector<std::string> problems;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        std::string all = text(stmt.get(), 0);
        std::size_t start = 0;
        while (start <= all.size()) {
            const std::size_t end = std::min(all.find('\n', start), all.size());
            const std::string line = all.substr(start, end - start);
            if (!line.empty() && line != "ok" && line.rfind("***", 0) != 0)
                problems.push_back(line);
            start = end + 1;
        }
    }
    if (rc != SQLITE_DONE) return rc;
    if (problems.empty()) return SQLITE_OK;
    damage = problems.front();
    if (problems.size() > 1) damage += " (and " + std::to_string(problems.size() - 1) + " more)";
    return SQLITE_OK;
}

// A store holds a few hundred keys; a damaged file may seem to hold endless rows
// or endless bad ones.
constexpr std::size_t kMaxRows = 100000;
constexpr std::size_t kMaxNotes = 20;

void note(OpenedPrefFile& out, std::string line, std::size_t& unshown) {
    if (out.notes.size() < kMaxNotes) {
        out.notes.push_back(std::move(line));
    } else {
        ++unshown;
    }
}

void takeRow(sqlite3_stmt* s, const std::string& path, OpenedPrefFile& out, std::size_t& unshown) {
    std::string key = text(s, 1);
    const int kind = sqlite3_column_int(s, 2);
    const sqlite3_int64 i = sqlite3_column_int64(s, 3);
    if (sqlite3_column_type(s, 1) != SQLITE_TEXT) {
        note(out, "prefs: a row of " + path + " has no text key; ignored", unshown);
    } else if (kind == kKindInt && sqlite3_column_type(s, 3) == SQLITE_INTEGER &&
               i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) {
        out.rows.push_back({std::move(key), static_cast<int>(i)});
    } else if (kind == kKindString && sqlite3_column_type(s, 4) == SQLITE_TEXT) {
        out.rows.push_back({std::move(key), text(s, 4)});
    } else {
        note(out,
             "prefs: key \"" + key + "\" in " + path + " holds no valid value; it reads as absent",
             unshown);
    }
}

// Rows in rowid order from `from` on. A damaged page stops a scan; the rows after it
// are reached by seeking to the first rowid past the damage.
class RowScan {
public:
    explicit RowScan(sqlite3* db) : db_(db) {}

    int run(const std::string& path, OpenedPrefFile& out, std::string& damage) {
        int rc = prepare(db_,
                         "SELECT rowid, key, kind, ivalue, svalue FROM prefs WHERE rowid >= ?1 "
                         "ORDER BY rowid",
                         stmt_);
        if (rc != SQLITE_OK) return rc;
        rc = scan(path, out, damage);
        if (unshown_ > 0)
            out.notes.push_back("prefs: " + std::to_string(unshown_) + " more rows of " + path +
                                " hold no valid value");
        return rc;
    }

private:
    int scan(const std::string& path, OpenedPrefFile& out, std::string& damage) {
        sqlite3_int64 from = std::numeric_limits<sqlite3_int64>::min();
        std::size_t rows = 0;
        for (;;) {
            sqlite3_reset(stmt_.get());
            sqlite3_bind_int64(stmt_.get(), 1, from);
            int rc;
            while ((rc = sqlite3_step(stmt_.get())) == SQLITE_ROW) {
                const sqlite3_int64 rowid = sqlite3_column_int64(stmt_.get(), 0);
                // A damaged tree may hand rows back out of order, or without end.
                if (rowid < from || ++rows > kMaxRows) {
                    if (damage.empty())
                        damage = rowid < from ? "its rows come out of order"
                                              : "it seems to hold more rows than a store can";
                    return SQLITE_OK;
                }
                takeRow(stmt_.get(), path, out, unshown_);
                if (rowid == std::numeric_limits<sqlite3_int64>::max()) return SQLITE_OK;
                from = rowid + 1;
            }
            if (rc == SQLITE_DONE) return SQLITE_OK;
            if (!isDamage(rc)) return rc;
            if (damage.empty()) damage = sqlite3_errmsg(db_);
            if (!skipDamage(from)) return SQLITE_OK;
        }
    }

    // Whether a scan starting at `at` gets past its first step.
    bool readable(sqlite3_int64 at) {
        sqlite3_reset(stmt_.get());
        sqlite3_bind_int64(stmt_.get(), 1, at);
        const int rc = sqlite3_step(stmt_.get());
        return rc == SQLITE_ROW || rc == SQLITE_DONE;
    }

    // Moves `from` to the first start past the damage: doubling steps to find one,
    // then halving back so that no readable row after the damage is skipped.
    // Offsets from `from` are unsigned: rowids may be anywhere in 64 bits.
    bool skipDamage(sqlite3_int64& from) {
        const auto start = static_cast<std::uint64_t>(from);
        const auto at = [start](std::uint64_t offset) {
            return static_cast<sqlite3_int64>(start + offset);
        };
        const std::uint64_t room =
            static_cast<std::uint64_t>(std::numeric_limits<sqlite3_int64>::max()) - start;
        std::uint64_t bad = 0;  // `from` itself fails
        std::uint64_t good = 0;
        for (int k = 0; k < 64 && good == 0; ++k) {
            const std::uint64_t step = std::uint64_t{1} << k;
            if (step > room - bad) return false;
            if (readable(at(bad + step)))
                good = bad + step;
            else
                bad += step;
        }
        if (good == 0) return false;
        while (good - bad > 1) {
            const std::uint64_t mid = bad + (good - bad) / 2;
            (readable(at(mid)) ? good : bad) = mid;
        }
        from = at(good);
        return true;
    }

    sqlite3* db_;
    SqliteStmt stmt_;
    std::size_t unshown_ = 0;  // notes past kMaxNotes
};

// Reads an opened database: whose it is, then, if ours, every row it can. Damage
// found while reading rows is noted in `damage`; damage that hides even the
// schema is returned as an error, like any other failure.
int readStore(sqlite3* db, const std::string& path, OpenedPrefFile& out, std::string& foreignWhy,
              std::string& damage) {
    Identity id;
    int rc = identify(db, id);
    if (rc != SQLITE_OK) return rc;
    foreignWhy = foreignness(id);
    if (!foreignWhy.empty()) return SQLITE_OK;
    rc = quickCheck(db, damage);
    if (isDamage(rc)) {
        damage = sqlite3_errmsg(db);
    } else if (rc != SQLITE_OK) {
        return rc;
    }
    if (id.shape != Shape::good) return SQLITE_OK;
    RowScan scan(db);
    return scan.run(path, out, damage);
}

// A file cut short (a full disk, a copy that stopped) states more pages in its
// header than it holds, and SQLite then refuses even its schema. A copy whose
// header states the pages that are there reads up to the cut. Only small files
// are tried: a store is a few hundred kilobytes.
bool readCutFile(const std::string& path, OpenedPrefFile& out, std::string& damage) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec || size < 512 || size > (64u << 20)) return false;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    {
        std::FILE* in = std::fopen(path.c_str(), "rb");
        if (!in) return false;
        const bool whole = std::fread(bytes.data(), 1, bytes.size(), in) == bytes.size();
        std::fclose(in);
        if (!whole) return false;
    }
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.compare(0, 16, std::string("SQLite format 3\0", 16)) != 0) return false;
    const std::uint32_t pageSize = byte(16) << 8 | byte(17);
    const std::uint32_t realSize = pageSize == 1 ? 65536 : pageSize;
    if (realSize < 512 || (realSize & (realSize - 1)) != 0) return false;
    const std::uint32_t stated = byte(28) << 24 | byte(29) << 16 | byte(30) << 8 | byte(31);
    const auto held = static_cast<std::uint32_t>(size / realSize);
    if (held == 0 || stated <= held) return false;
    for (int i = 0; i < 4; ++i) bytes[28 + i] = static_cast<char>(held >> (24 - 8 * i));

    const std::string copy = path + ".salvage";
    const auto cleanUp = [&] {
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(copy + suffix, ec);
    };
    cleanUp();
    std::FILE* to = std::fopen(copy.c_str(), "wb");
    if (!to) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), to) == bytes.size();
    if (std::fclose(to) != 0 || !written) {
        cleanUp();
        return false;
    }
    if (hasWalData(path)) fs::copy_file(path + "-wal", copy + "-wal", ec);
    SqliteDb db;
    std::string foreignWhy;
    OpenedPrefFile found;
    const bool read = openDb(copy, SQLITE_OPEN_READWRITE, db) == SQLITE_OK &&
                      readStore(db.get(), path, found, foreignWhy, damage) == SQLITE_OK &&
                      foreignWhy.empty();
    db.reset();
    cleanUp();
    if (!read) return false;
    damage = "cut short: " + std::to_string(held) + " of its " + std::to_string(stated) +
             " pages are there";
    out.rows = std::move(found.rows);
    out.notes = std::move(found.notes);
    return true;
}

// Switches to WAL, marks the file as ours and creates the table; only done to a
// file that passed the checks.
int setUp(sqlite3* db, bool& walOn) {
    SqliteStmt stmt;
    int rc = prepare(db, "PRAGMA journal_mode=WAL", stmt);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW) return rc;
    walOn = text(stmt.get(), 0) == "wal";
    return sqlite3_exec(db, kSetup, nullptr, nullptr, nullptr);
}

}  // namespace

void SqliteFree::operator()(sqlite3* db) const {
    sqlite3_close(db);
}
void SqliteFree::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

OpenedPrefFile PrefFile::open(const std::string& path) {
    OpenedPrefFile out;
    SqliteDb db;
    const auto finish = [&](Outcome outcome, std::string reason) {
        out.outcome = outcome;
        out.reason = std::move(reason);
        if (outcome == Outcome::unreadable || outcome == Outcome::foreign ||
            outcome == Outcome::unavailable) {
            out.rows.clear();
            out.notes.clear();
        }
        return std::move(out);
    };
    const auto failed = [&](int rc) {
        const std::string why = db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc);
        return finish(isGarbage(rc) || isDamage(rc) ? Outcome::unreadable : Outcome::unavailable,
                      why);
    };

    int rc = openDb(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, db);
    if (rc != SQLITE_OK) return failed(rc);
    std::string readOnlyWhy;
    std::string foreignWhy;
    std::string damage;
    rc = readStore(db.get(), path, out, foreignWhy, damage);
    if (isReadOnly(rc) && !hasWalData(path)) {
        // A WAL file in a folder we may not write: no -shm can be made beside it, so
        // the file is read as it stands.
        readOnlyWhy = sqlite3_errmsg(db.get());
        out.rows.clear();
        out.notes.clear();
        rc = openDb(immutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, db);
        if (rc == SQLITE_OK) rc = readStore(db.get(), path, out, foreignWhy, damage);
    }
    if (isDamage(rc)) {
        db.reset();
        if (readCutFile(path, out, damage)) return finish(Outcome::damaged, damage);
    }
    if (rc != SQLITE_OK) return failed(rc);
    if (!foreignWhy.empty()) return finish(Outcome::foreign, foreignWhy);
    if (!damage.empty()) return finish(Outcome::damaged, damage);

    if (readOnlyWhy.empty() && sqlite3_db_readonly(db.get(), "main") == 1)
        readOnlyWhy = "the file is read-only";
    if (!readOnlyWhy.empty()) return finish(Outcome::readOnly, readOnlyWhy);
    // From here on every row is read: whatever stops writing leaves them on show.
    bool walOn = false;
    if ((rc = setUp(db.get(), walOn)) != SQLITE_OK)
        return finish(Outcome::readOnly, sqlite3_errmsg(db.get()));
    if (!walOn) return finish(Outcome::readOnly, "cannot switch the file to WAL mode");
    SqliteStmt upsert;
    rc = prepare(db.get(),
                 "INSERT OR REPLACE INTO prefs(key, kind, ivalue, svalue) VALUES(?1, ?2, ?3, ?4)",
                 upsert);
    if (rc != SQLITE_OK) return finish(Outcome::readOnly, sqlite3_errmsg(db.get()));
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    out.file = PrefFile(std::move(db), std::move(upsert));
    return finish(Outcome::writable, "");
}

bool PrefFile::write(const std::vector<PrefRow>& rows, std::string& error) {
    sqlite3* db = db_.get();
    sqlite3_stmt* s = upsert_.get();
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    bool ok = true;
    for (const PrefRow& row : rows) {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        sqlite3_bind_text64(s, 1, row.key.data(), row.key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (const int* i = std::get_if<int>(&row.value)) {
            sqlite3_bind_int(s, 2, kKindInt);
            sqlite3_bind_int(s, 3, *i);
        } else {
            const std::string& str = std::get<std::string>(row.value);
            sqlite3_bind_int(s, 2, kKindString);
            sqlite3_bind_text64(s, 4, str.data(), str.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
        if (sqlite3_step(s) != SQLITE_DONE) {
            ok = false;
            break;
        }
    }
    if (ok) ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        error = sqlite3_errmsg(db);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);  // the rows' strings are about to go away
    return ok;
}

std::optional<std::string> moveAsideCorrupt(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (int n = 1; n < 100000; ++n) {
        const std::string target = path + ".corrupt-" + std::to_string(n);
        if (fs::exists(fs::symlink_status(target, ec))) continue;
        fs::rename(path, target, ec);
        if (ec) {
            error = ec.message();
            return std::nullopt;
        }
        // A stale WAL left next to the fresh file would be replayed into it.
        for (const char* suffix : {"-wal", "-shm"}) {
            const std::string companion = path + suffix;
            if (!fs::exists(fs::symlink_status(companion, ec))) continue;
            fs::rename(companion, target + suffix, ec);
            if (ec) {
                error = "cannot move " + companion + ": " + ec.message();
                return std::nullopt;
            }
        }
        return target;
    }
    error = "no free name for the moved file";
    return std::nullopt;
}

std::optional<std::string> replaceDamaged(const std::string& path, const std::vector<PrefRow>& rows,
                                          std::string& error) {
    namespace fs = std::filesystem;
    const std::string fresh = path + ".fresh";
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(fresh + suffix, ec);
    {
        OpenedPrefFile made = PrefFile::open(fresh);
        if (!made.file) {
            error = "cannot make " + fresh + " (" + made.reason + ")";
            return std::nullopt;
        }
        if (!made.file->write(rows, error)) {
            error = "cannot write " + fresh + " (" + error + ")";
            made.file.reset();
            for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(fresh + suffix, ec);
            return std::nullopt;
        }
    }  // closing folds the WAL into the file and deletes it
    const std::optional<std::string> moved = moveAsideCorrupt(path, error);
    if (moved) fs::rename(fresh, path, ec);
    if (!moved || ec) {
        if (moved) {
            error = "cannot rename " + fresh + " (" + ec.message() + ")";
            fs::rename(*moved, path, ec);
        }
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(fresh + suffix, ec);
        return std::nullopt;
    }
    return moved;
}

}  // namespace rb
