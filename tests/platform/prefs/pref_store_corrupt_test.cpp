// Store files that are not what they should be: garbage, damaged, someone else's,
// or not ours to write. Progress on disk is never hidden and never lost.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/prefs/pref_store.h"
#include "platform/prefs/prefs_test_support.h"

namespace rb {
namespace {

namespace fs = std::filesystem;
using test::LogLines;
using test::numbered;
using test::TempDir;

// A file that cannot be opened reads as an empty string, not as an error. The tests compare
// against originals that are not empty, so a missing file still shows up as a difference.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The seed is fixed, so each run gets the same bytes and a failure can be repeated. A shorter
// result is a prefix of a longer one.
std::string randomBytes(std::size_t n) {
    std::mt19937 random(1234);
    std::string bytes(n, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

// Creates the file if there is none. ASSERT_EQ returns from this helper only, so after a failed
// open the calling test still goes on, with a failure recorded.
void runSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // sqlite3_exec runs all the statements in the string, one after the other, and stops at the
    // first that fails.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The first value of a query, as text.
std::string queryText(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // Opened read-only, so that looking at a file can neither create it nor change the database
    // the tests compare byte by byte.
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    // Stays as it is when the open or the query fails and also when the query has no row. A NULL
    // value gives an empty string instead.
    std::string out = "(error)";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW) {
        // The text belongs to the statement and is gone after sqlite3_finalize, so it is copied
        // into out first.
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        out = t ? t : "";
    }
    // The statement goes before the connection, because sqlite3_close refuses to close while a
    // statement is still open. Finalizing a null statement does nothing.
    sqlite3_finalize(s);
    sqlite3_close(db);
    return out;
}

// The values alone take 3000 * 100 = 300,000 bytes, over 73 pages of 4096, so damagePage has a
// fourth leaf page to pick.
constexpr int kKeys = 3000;
// The value follows from the index, so a salvaged row can be checked against its own key: key 27
// must hold a hundred 'b', since 27 % 26 is 1.
std::string valueOf(int i) {
    return std::string(100, static_cast<char>('a' + i % 26));
}

// A real store file big enough to span many pages, closed cleanly.
void makeBigStore(const std::string& path) {
    {
        // The inner scope closes the store, so the damage is done to a finished file that no
        // connection has open.
        PrefStore store(path);
        for (int i = 0; i < kKeys; ++i) store.setString(numbered("Key", i), valueOf(i));
        store.setInt("Gold", 250);
    }
    ASSERT_FALSE(fs::exists(path + "-wal"));  // folded into the file at close
}

// Overwrites one page of the store, chosen by what dbstat says it holds.
void damagePage(const std::string& path, const std::string& holding, const char* pageType) {
    // dbstat lists the pages of each table and index. OFFSET 3 takes the fourth page of the wanted
    // kind, in file order.
    const std::string page =
        queryText(path, "SELECT pageno FROM dbstat WHERE name = '" + holding +
                            "' AND pagetype = '" + pageType + "' ORDER BY pageno LIMIT 1 OFFSET 3");
    // Must come before std::stol, which throws on "(error)". That text comes back when SQLite
    // lacks dbstat or there are fewer than four such pages.
    ASSERT_NE(page, "(error)");
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // Pages count from 1, so page 5 starts at (5 - 1) * 4096 = 16384. Skipping 8 bytes keeps the
    // header of a leaf page, which still looks like a leaf while its cells are garbage. The 4000
    // bytes end at offset 4008, inside the page, so its neighbours stay whole. This holds only for
    // a page size of 4096.
    file.seekp((std::stol(page) - 1) * 4096 + 8);
    const std::string garbage = randomBytes(4000);
    file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
}

// One way to put a file at the store's path before the store opens it. The name becomes the last
// part of the test's name, so it must be letters, digits or underscores and unique within its
// suite.
struct BadFile {
    const char* name;
    std::function<void(const std::string& path)> make;
};
// googletest finds this by argument lookup and prints the name. Without it a failure would show
// the raw bytes of the struct.
void PrintTo(const BadFile& f, std::ostream* os) {
    *os << f.name;
}

class UnreadableStoreFile : public testing::TestWithParam<BadFile> {};

// The file is opened twice. The first store must report the move once, start empty and take a
// write; the second must find that write in the fresh file and have nothing to report.
TEST_P(UnreadableStoreFile, IsMovedAsideAndTheStoreStartsEmptyInAFreshFile) {
    const TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    GetParam().make(path);
    // Read before any store opens the path, as the reference for the moved file.
    const std::string original = readFile(path);
    const std::string moved = path + ".corrupt-1";

    {
        LogLines log;
        PrefStore store(path, log.fn());
        // An ASSERT, because the next line indexes the first entry.
        ASSERT_EQ(log.lines().size(), 1u);
        const std::string line = log.lines()[0];
        EXPECT_NE(line.find("store file " + path + " "), std::string::npos) << line;
        // The comma after the name is part of the match, so a longer name such as ".corrupt-12"
        // would not pass for ".corrupt-1".
        EXPECT_NE(line.find("moved aside to " + moved + ","), std::string::npos) << line;
        EXPECT_FALSE(store.has("Gold"));
        store.setInt("Gold", 100);
    }
    // Compared with == inside EXPECT_TRUE, so a failure prints the short message and not the bytes
    // of both files.
    EXPECT_TRUE(readFile(moved) == original) << "the moved file differs";  // nothing lost

    LogLines log;
    const PrefStore store(path, log.fn());
    // The streamed part is evaluated only if the check fails, so lines()[0] is not reached on an
    // empty log.
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
    EXPECT_EQ(store.getInt("Gold", 0), 100);
}

INSTANTIATE_TEST_SUITE_P(
    PrefStore, UnreadableStoreFile,
    testing::Values(
        BadFile{"RandomBytes", [](const std::string& p) { writeFile(p, randomBytes(64 * 1024)); }},
        BadFile{"TextFile", [](const std::string& p) { writeFile(p, "Health=5\nGold=100\n"); }},
        BadFile{"ForgedHeader",
                [](const std::string& p) {
                    // The length of 16 keeps the NUL that ends SQLite's magic string; built from
                    // the pointer alone, the string would stop after 15 characters. The file thus
                    // begins like a database, and only the random bytes behind it give it away.
                    writeFile(p, std::string("SQLite format 3\0", 16) + randomBytes(8192));
                }}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// One way to hurt a good store made by makeBigStore, with the fewest rows that must survive it.
struct Damage {
    const char* name;
    std::function<void(const std::string& path)> make;
    int leastCarried;  // of the kKeys + 1 rows
};
void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

class DamagedStoreFile : public testing::TestWithParam<Damage> {};

// Rows may be missing after the salvage but never wrong. The number carried is counted in the
// first store and again in a second one, which proves that the rows reached the fresh file and
// were not just held in memory.
TEST_P(DamagedStoreFile, CarriesEveryReadableRowIntoAFreshFileBeforeMovingItAside) {
    const TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    makeBigStore(path);
    GetParam().make(path);
    const std::string original = readFile(path);
    const std::string moved = path + ".corrupt-1";

    int carried = 0;
    {
        LogLines log;
        PrefStore store(path, log.fn());
        ASSERT_EQ(log.lines().size(), 1u);
        const std::string line = log.lines()[0];
        EXPECT_NE(line.find("store file " + path + " is damaged ("), std::string::npos) << line;
        EXPECT_NE(line.find("readable rows carried into a fresh store"), std::string::npos) << line;
        EXPECT_NE(line.find("kept as " + moved), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << "a reason of one line: " << line;
        for (int i = 0; i < kKeys; ++i) {
            const std::string key = numbered("Key", i);
            // A lost row is allowed here and limited by leastCarried below. A row that is present
            // must have its exact value.
            if (!store.has(key)) continue;
            ++carried;
            EXPECT_EQ(store.getString(key, ""), valueOf(i)) << key;
        }
        // The bool adds 0 or 1. This is the one row beyond kKeys.
        carried += store.has("Gold");
        EXPECT_GE(carried, GetParam().leastCarried);
        // Unlike a foreign file, a damaged one leaves a store that goes on saving. Health, written
        // next, must be there after reopening.
        EXPECT_TRUE(store.saving());
        store.setInt("Health", 5);
    }
    // The kept file must still have its damage, byte for byte: salvage reads from it and repairs
    // nothing in it.
    EXPECT_TRUE(readFile(moved) == original) << "the moved file differs";
    // Asked through a separate connection once the store is closed, so SQLite itself judges the
    // fresh file.
    EXPECT_EQ(queryText(path, "PRAGMA quick_check"), "ok");
    // Neither of these side files may remain beside the store once it is closed.
    EXPECT_FALSE(fs::exists(path + ".fresh"));
    EXPECT_FALSE(fs::exists(path + ".salvage"));

    LogLines log;
    const PrefStore store(path, log.fn());
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
    EXPECT_EQ(store.getInt("Health", 0), 5);
    int again = store.has("Gold");
    for (int i = 0; i < kKeys; ++i) again += store.has(numbered("Key", i));
    EXPECT_EQ(again, carried);
}

// The floors are 1000, 2960 and 3001 rows. A page of 4096 bytes has room for at most 40 values of
// 100 bytes, so losing one table page costs no more than 40 rows. Half the file may hold fewer
// than half the rows, as index pages lie among the table pages, hence the lower floor of a third.
// sqlite_autoindex_prefs_1 is the index SQLite makes for the primary key; the table does not
// depend on it, so no row may be lost.
INSTANTIATE_TEST_SUITE_P(
    PrefStore, DamagedStoreFile,
    testing::Values(
        // A full disk or a copy that stopped: the first half of the pages is there.
        Damage{"CutInHalf", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) / 2); },
               kKeys / 3},
        // The rows of one page are gone; the pages after it still read.
        Damage{"OneTablePage", [](const std::string& p) { damagePage(p, "prefs", "leaf"); },
               kKeys - 40},
        // Only the index is hurt: every row reads, but the file fails its check.
        Damage{"OneIndexPage",
               [](const std::string& p) { damagePage(p, "sqlite_autoindex_prefs_1", "leaf"); },
               kKeys + 1}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// Takes the same parameter type as UnreadableStoreFile but expects the opposite treatment: these
// files are sound databases that belong to something else.
class ForeignStoreFile : public testing::TestWithParam<BadFile> {};

// The store must neither move nor write the file, yet still work as a store in memory. As the
// value has nowhere to go, close() has to return false and say how much is unsaved.
TEST_P(ForeignStoreFile, IsLeftAloneAndTheStoreKeepsToMemory) {
    const TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    GetParam().make(path);
    const std::string original = readFile(path);

    LogLines log;
    PrefStore store(path, log.fn());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(path + " is not a store of this game ("), std::string::npos)
        << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("left alone"), std::string::npos) << log.lines()[0];
    EXPECT_FALSE(store.saving());
    EXPECT_FALSE(store.has("Gold"));
    store.setInt("Gold", 100);
    EXPECT_EQ(store.getInt("Gold", 0), 100);
    std::string error;
    EXPECT_FALSE(store.close(error));
    EXPECT_NE(error.find("1 changes"), std::string::npos) << error;

    EXPECT_TRUE(readFile(path) == original) << "the other program's file was changed";
    // WAL mode is recorded in the database file and outlasts the connection. Reading "delete",
    // SQLite's default, shows that the store did not switch the file over.
    EXPECT_EQ(queryText(path, "PRAGMA journal_mode"), "delete");
    for (const char* left : {".corrupt-1", "-wal"}) EXPECT_FALSE(fs::exists(path + left)) << left;
}

INSTANTIATE_TEST_SUITE_P(
    PrefStore, ForeignStoreFile,
    testing::Values(BadFile{"WrongTableShape",
                            [](const std::string& p) {
                                // The table has the expected name but other columns, so the name
                                // alone must not be enough to claim the file.
                                runSql(p,
                                       "CREATE TABLE prefs(name TEXT, value BLOB);"
                                       "INSERT INTO prefs VALUES('Gold', x'00');");
                            }},
                    BadFile{"OtherTables",
                            [](const std::string& p) {
                                // The prefs table is the one that
                                // AStoreFromBeforeTheMarkIsStillOurs expects to be accepted. Only
                                // the extra table makes this file foreign.
                                runSql(p,
                                       "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind "
                                       "INTEGER NOT NULL, ivalue INTEGER, svalue TEXT);"
                                       "CREATE TABLE accounts(name TEXT, secret TEXT);");
                            }},
                    BadFile{"OtherApplicationId",
                            [](const std::string& p) {
                                // Here the table is right and stands alone, and only the
                                // application id differs. An id that was never set reads as 0 and
                                // is accepted in the test below; 42 is not.
                                runSql(p,
                                       "PRAGMA application_id=42;"
                                       "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind "
                                       "INTEGER NOT NULL, ivalue INTEGER, svalue TEXT);");
                            }}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// A file with the right table and no application id must open without a log line, keep its values
// and go on saving.
TEST(PrefStore, AStoreFromBeforeTheMarkIsStillOurs) {
    const TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    runSql(path,
           "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ivalue "
           "INTEGER, svalue TEXT);"
           "INSERT INTO prefs VALUES('Gold', 0, 100, NULL);");
    {
        LogLines log;
        const PrefStore store(path, log.fn());
        EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
        EXPECT_EQ(store.getInt("Gold", 0), 100);
        EXPECT_TRUE(store.saving());
    }
    // Nothing was set through the store, so opening it is what wrote the id into the file.
    EXPECT_EQ(queryText(path, "PRAGMA application_id"), "1383492706");
}

// Both ways a readable store may be out of reach for writing.
struct Unwritable {
    const char* name;
    // False takes the rights from the folder, where SQLite would have to create its companion
    // files. True takes them from the store file alone.
    bool folderWritable;
};
void PrintTo(const Unwritable& u, std::ostream* os) {
    *os << u.name;
}

class UnwritableStoreFile : public testing::TestWithParam<Unwritable> {};

// Existing values must still be readable, changes live in memory for the session, and the file
// stays as it was. The log gets one line in all, however many writes follow.
TEST_P(UnwritableStoreFile, ShowsItsProgressSaysOnceThatSavingIsOffAndLeavesItAlone) {
    const TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    {
        PrefStore store(path);
        store.setInt("Gold", 250);
        store.setString("LevelLoad", "InfiniteMode");
    }
    const std::string original = readFile(path);
    const std::vector<std::string> folder{dir.path().string()};
    const std::vector<std::string> none;
    // The read-only file case passes the file and then the folder; the read-only folder case
    // passes the folder and then an empty list. The checks run inside the callback, and those
    // after it look at what was left on disk.
    test::withoutWriteRights(
        GetParam().folderWritable ? std::vector{path} : folder,
        GetParam().folderWritable ? folder : none, [&] {
            LogLines log;
            PrefStore store(path, log.fn());
            EXPECT_EQ(store.getInt("Gold", 0), 250);
            EXPECT_EQ(store.getString("LevelLoad", ""), "InfiniteMode");
            EXPECT_FALSE(store.saving());
            // The last write is 250 + 99 = 349. A hundred writes must not bring a hundred log
            // lines.
            for (int i = 0; i < 100; ++i) store.setInt("Gold", 250 + i);
            // Must return even though nothing can be saved.
            store.flush();
            EXPECT_EQ(store.getInt("Gold", 0), 349);
            ASSERT_EQ(log.lines().size(), 1u);
            const std::string line = log.lines()[0];
            EXPECT_NE(line.find(path + " cannot be written"), std::string::npos) << line;
            EXPECT_NE(line.find("saving is off"), std::string::npos) << line;
            std::string error;
            EXPECT_FALSE(store.close(error));
            // Unsaved changes are counted by key and not by call: a hundred writes to Gold are one
            // change.
            EXPECT_NE(error.find("1 changes to " + path), std::string::npos) << error;
            // close() reports through its argument and adds no second line to the log.
            EXPECT_EQ(log.lines().size(), 1u);
        });
    EXPECT_TRUE(readFile(path) == original) << "the store file was changed";
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
    // A new store sees 250 again, so the 349 existed only in memory.
    EXPECT_EQ(PrefStore(path).getInt("Gold", 0), 250);
}

INSTANTIATE_TEST_SUITE_P(PrefStore, UnwritableStoreFile,
                         testing::Values(Unwritable{"ReadOnlyFolder", false},
                                         Unwritable{"ReadOnlyFile", true}),
                         [](const testing::TestParamInfo<Unwritable>& info) {
                             return std::string(info.param.name);
                         });

// With .corrupt-1 taken, the file must go to .corrupt-2 and the earlier one must not be
// overwritten.
TEST(PrefStore, MovesACorruptFileToTheFirstFreeNameWithItsCompanions) {
    const TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    writeFile(path + ".corrupt-1", "an earlier casualty");
    writeFile(path, randomBytes(4096));
    // SQLite looks for its log and shared memory under these names next to the database. Left
    // behind, they would sit beside the fresh file of the same name, so they have to move with the
    // old one.
    writeFile(path + "-wal", randomBytes(4096));
    writeFile(path + "-shm", randomBytes(4096));

    LogLines log;
    {
        PrefStore store(path, log.fn());
        store.setInt("Health", 5);
    }
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(path + ".corrupt-2"), std::string::npos) << log.lines()[0];
    EXPECT_EQ(readFile(path + ".corrupt-1"), "an earlier casualty");
    EXPECT_TRUE(fs::exists(path + ".corrupt-2"));
    EXPECT_TRUE(fs::exists(path + ".corrupt-2-wal"));
    EXPECT_TRUE(fs::exists(path + ".corrupt-2-shm"));
    // The fresh file took the write made after the move and can be opened again.
    EXPECT_EQ(PrefStore(path).getInt("Health", 0), 5);
}

// A bad row costs only itself: it is logged and skipped, while the file stays in place and the
// good row is still read.
TEST(PrefStore, RowsWithoutAValidValueReadAsAbsentAndTheRestIsKept) {
    const TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    { PrefStore(path).setInt("Gold", 100); }
    // The valid rows in these tests use kind 0 with ivalue for a number, and kind 1 means text. So
    // 7 is no known kind, and NoText claims text but has none. Huge is 2^32, one past 32 bits; cut
    // down to an int it would quietly read as 0.
    runSql(path,
           "INSERT INTO prefs VALUES('Odd', 7, 1, NULL);"
           "INSERT INTO prefs VALUES('Huge', 0, 4294967296, NULL);"
           "INSERT INTO prefs VALUES('NoText', 1, NULL, NULL);");

    LogLines log;
    const PrefStore store(path, log.fn());
    EXPECT_EQ(store.getInt("Gold", 0), 100);
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), 3u);
    for (const char* key : {"Odd", "Huge", "NoText"}) {
        EXPECT_FALSE(store.has(key)) << key;
        // The quotes are part of the search, so a key is not found inside some other word of the
        // message.
        const std::string quoted = std::string(1, '"').append(key).append(1, '"');
        const auto named = [&](const std::string& l) {
            return l.find(quoted) != std::string::npos;
        };
        // Three lines in all and one for each key: no row goes unreported or is reported twice.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), named), 1) << key;
    }
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
}

}  // namespace
}  // namespace rb
