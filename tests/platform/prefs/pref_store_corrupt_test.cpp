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
using test::TempDir;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string randomBytes(std::size_t n) {
    std::mt19937 random(1234);
    std::string bytes(n, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

void runSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A real store file big enough to span many pages, cut in half.
void makeTruncatedStore(const std::string& path) {
    {
        PrefStore store(path);
        for (int i = 0; i < 3000; ++i) {
            store.setString(test::numbered("Key", i), std::string(100, 'a' + i % 26));
        }
    }
    ASSERT_FALSE(fs::exists(path + "-wal"));  // folded into the file at close
    fs::resize_file(path, fs::file_size(path) / 2);
}

struct BadFile {
    const char* name;
    std::function<void(const std::string& path)> make;
};
void PrintTo(const BadFile& f, std::ostream* os) {
    *os << f.name;
}

class UnreadableStoreFile : public testing::TestWithParam<BadFile> {};

TEST_P(UnreadableStoreFile, IsMovedAsideAndTheStoreStartsEmptyInAFreshFile) {
    const TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    GetParam().make(path);
    const std::string original = readFile(path);
    const std::string moved = path + ".corrupt-1";

    {
        LogLines log;
        PrefStore store(path, log.fn());
        ASSERT_EQ(log.lines().size(), 1u);
        const std::string line = log.lines()[0];
        EXPECT_NE(line.find("store file " + path + " "), std::string::npos) << line;
        EXPECT_NE(line.find("moved aside to " + moved + ","), std::string::npos) << line;
        EXPECT_FALSE(store.has("Key1"));
        EXPECT_FALSE(store.has("Gold"));
        store.setInt("Gold", 100);
    }
    EXPECT_TRUE(readFile(moved) == original) << "the moved file differs";  // nothing lost

    LogLines log;
    const PrefStore store(path, log.fn());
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
                    writeFile(p, std::string("SQLite format 3\0", 16) + randomBytes(8192));
                }},
        BadFile{"TruncatedStore", makeTruncatedStore},
        BadFile{"WrongTableShape",
                [](const std::string& p) {
                    runSql(p,
                           "CREATE TABLE prefs(name TEXT, value BLOB);"
                           "INSERT INTO prefs VALUES('Gold', x'00');");
                }}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST(PrefStore, MovesACorruptFileToTheFirstFreeNameWithItsCompanions) {
    const TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    writeFile(path + ".corrupt-1", "an earlier casualty");
    writeFile(path, randomBytes(4096));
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
    EXPECT_EQ(PrefStore(path).getInt("Health", 0), 5);
}

TEST(PrefStore, RowsWithoutAValidValueReadAsAbsentAndTheRestIsKept) {
    const TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    { PrefStore(path).setInt("Gold", 100); }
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
        const std::string quoted = std::string(1, '"').append(key).append(1, '"');
        const auto named = [&](const std::string& l) {
            return l.find(quoted) != std::string::npos;
        };
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), named), 1) << key;
    }
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
}

}  // namespace
}  // namespace rb
