#include "platform/prefs/pref_file.h"

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>

namespace rb {
namespace {

constexpr int kKindInt = 0;
constexpr int kKindString = 1;

// WAL with synchronous=NORMAL: a commit survives the process being killed at any
// point, which is what a game needs. A power cut may lose the last commits (never
// the file), and we accept that.
constexpr const char* kSetup =
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ivalue INTEGER, svalue TEXT);";

struct Column {
    const char* name;
    bool primaryKey;
};
constexpr Column kColumns[] = {
    {"key", true}, {"kind", false}, {"ivalue", false}, {"svalue", false}};

// Only a file whose content SQLite rejects is moved aside; a file we merely cannot
// reach (rights, locks, a full disk) is left alone so a good store is never buried.
PrefFile::Failure classify(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return PrefFile::Failure::unreadable;
        default:
            return PrefFile::Failure::unavailable;
    }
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

enum class Shape { absent, good, wrong };

// The first statement to read the schema, so a file that is no database fails here.
int tableShape(sqlite3* db, Shape& shape) {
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
    shape = columns == 0 && !unexpected                     ? Shape::absent
            : columns == std::size(kColumns) && !unexpected ? Shape::good
                                                            : Shape::wrong;
    return SQLITE_OK;
}

int quickCheck(sqlite3* db, std::string& verdict) {
    SqliteStmt stmt;
    int rc = prepare(db, "PRAGMA quick_check", stmt);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW) return rc;
    verdict = text(stmt.get(), 0);
    return SQLITE_OK;
}

int readRows(sqlite3* db, const std::string& path, OpenedPrefFile& out) {
    SqliteStmt stmt;
    int rc = prepare(db, "SELECT key, kind, ivalue, svalue FROM prefs", stmt);
    if (rc != SQLITE_OK) return rc;
    sqlite3_stmt* s = stmt.get();
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        std::string key = text(s, 0);
        const int kind = sqlite3_column_int(s, 1);
        const sqlite3_int64 i = sqlite3_column_int64(s, 2);
        if (sqlite3_column_type(s, 0) != SQLITE_TEXT) {
            out.notes.push_back("prefs: a row of " + path + " has no text key; ignored");
        } else if (kind == kKindInt && sqlite3_column_type(s, 2) == SQLITE_INTEGER &&
                   i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) {
            out.rows.push_back({std::move(key), static_cast<int>(i)});
        } else if (kind == kKindString && sqlite3_column_type(s, 3) == SQLITE_TEXT) {
            out.rows.push_back({std::move(key), text(s, 3)});
        } else {
            out.notes.push_back("prefs: key \"" + key + "\" in " + path +
                                " holds no valid value; it reads as absent");
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Switches to WAL and creates the table; only done to a file that passed the checks.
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
    const auto fail = [&out](Failure failure, std::string reason) {
        out.failure = failure;
        out.reason = std::move(reason);
        out.rows.clear();
        out.notes.clear();
        return std::move(out);
    };

    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteDb db(raw);
    if (rc != SQLITE_OK) {
        return fail(classify(rc), db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc));
    }
    const auto dbError = [&](int code) { return fail(classify(code), sqlite3_errmsg(db.get())); };
    sqlite3_busy_timeout(db.get(), 2000);
    // Until the file proves good, closing must neither fold its WAL into it nor delete
    // the WAL: both are kept as they are when the file is moved aside.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    Shape shape = Shape::absent;
    if ((rc = tableShape(db.get(), shape)) != SQLITE_OK) return dbError(rc);
    if (shape == Shape::wrong) {
        return fail(Failure::unreadable, "table prefs has an unexpected shape");
    }
    std::string verdict;
    if ((rc = quickCheck(db.get(), verdict)) != SQLITE_OK) return dbError(rc);
    if (verdict != "ok") return fail(Failure::unreadable, verdict);
    if (shape == Shape::good && (rc = readRows(db.get(), path, out)) != SQLITE_OK) {
        return dbError(rc);
    }

    bool walOn = false;
    if ((rc = setUp(db.get(), walOn)) != SQLITE_OK) return dbError(rc);
    if (!walOn) return fail(Failure::unavailable, "cannot switch the file to WAL mode");
    SqliteStmt upsert;
    rc = prepare(db.get(),
                 "INSERT OR REPLACE INTO prefs(key, kind, ivalue, svalue) VALUES(?1, ?2, ?3, ?4)",
                 upsert);
    if (rc != SQLITE_OK) return dbError(rc);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    out.file = PrefFile(std::move(db), std::move(upsert));
    return out;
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

}  // namespace rb
