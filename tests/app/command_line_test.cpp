// The command line as a user meets it: every option either runs or is refused
// with exit 2 and a line that names it; output stays valid JSON whatever bytes
// come in; progress that could not be saved shows in the exit status.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "platform/core/fields.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Takes the arguments by value because argv needs writable characters: each pointer aims into a
// string of this copy, so args must not grow or change once the pointers are taken. Both streams
// are captured around the one call and fetched straight after it, since googletest allows only one
// capture of a stream at a time.
Outcome run(std::vector<std::string> args) {
    args.insert(args.begin(), "ravelbrook");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    // As in main, a null pointer follows the last argument but is not counted: {"sim", "ok.txt"}
    // becomes a count of 3 and four pointers.
    argv.push_back(nullptr);
    Outcome r;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    r.status = runCommandLine(static_cast<int>(args.size()), argv.data());
    r.out = testing::internal::GetCapturedStdout();
    r.err = testing::internal::GetCapturedStderr();
    return r;
}

// A file that cannot be opened reads as an empty string, so comparing with known text fails
// instead of passing unnoticed.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CommandLineTest : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's folder. The
    // folder is emptied first because an earlier process with the same id may have left files in
    // it.
    CommandLineTest() : dir_(fs::temp_directory_path() / ("rb-cli-" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~CommandLineTest() override { fs::remove_all(dir_); }

    // The temporary stream closes at the end of its statement, so the text is on disk before the
    // path is returned. Binary mode keeps bytes such as \xff and the line ends as given.
    std::string file(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return (dir_ / name).string();
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

// A case passes when mentions occurs somewhere in stderr, so it needs only the telling part of the
// message.
struct Refused {
    std::vector<std::string> args;  // "@script" stands for a good script, "@dir" for the folder
    const char* mentions;
};

TEST_F(CommandLineTest, BadOptionsAreRefusedWithExitTwoAndNamed) {
    const std::string script = file("ok.txt", "frames 1\n");
    const std::string victim = file("victim.txt", "keep me");
    // The link points at victim.txt: a screenshot written through it would overwrite that file,
    // which the last check of this test would show.
    fs::create_symlink(victim, path("link.png"));
    const std::string notAFolder = file("plain", "x");
    const std::vector<Refused> cases = {
        {{"sim"}, "no script given"},
        {{"sim", "@dir"}, "is a folder, not a script"},
        {{"sim", "--scene", "Level1", "@script"}, "unknown argument '--scene'"},
        {{"sim", "--frobnicate", "@script"}, "unknown argument '--frobnicate'"},
        {{"sim", "@script", "@script"}, "unknown argument"},
        {{"sim", "--data-dir", "", "@script"}, "--data-dir needs a folder name"},
        {{"sim", "--data-dir", notAFolder, "@script"}, "cannot be used as a folder"},
        {{"play", "--data-dir", ""}, "--data-dir needs a folder name"},
        {{"play", "--clock", "2026-06-15 12:00"}, "unknown argument '--clock'"},
        {{"sim", "--clock", "-2147483648-01-01 00:00", "@script"}, "--clock needs"},
        {{"sim", "--screenshot", "@script", "@script"}, "is the script itself"},
        {{"sim", "--screenshot", path("link.png"), "@script"}, "is a symbolic link"},
        {{"sim", "--screenshot", path("none/shot.png"), "@script"}, "no folder"},
        {{"sim", "--screenshot", "@dir", "@script"}, "is a folder"},
    };
    for (const Refused& c : cases) {
        std::vector<std::string> args;
        // Only an argument that is exactly "@script" or "@dir" is replaced; others, the empty
        // folder name included, go through unchanged.
        for (const std::string& a : c.args)
            args.push_back(a == "@script" ? script : a == "@dir" ? dir_.string() : a);
        const Outcome r = run(args);
        EXPECT_EQ(r.status, kExitMalformed) << args.back();
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
    }
    // Some cases offer the script, or the link to the victim, as the place for a screenshot.
    // Unchanged contents show that they were refused before anything was written.
    EXPECT_EQ(readFile(script), "frames 1\n");
    EXPECT_EQ(readFile(victim), "keep me");
}

TEST_F(CommandLineTest, AScreenshotIsANewFileOrReplacesARegularOne) {
    const std::string script = file("shot.txt", "load Level1\nframes 2\n");
    const std::string old = file("old.png", "an old picture");
    for (const std::string& target : {path("new.png"), old}) {
        const Outcome r = run({"sim", "--screenshot", target, script});
        EXPECT_EQ(r.status, 0) << r.err;
        // A PNG file begins with the byte 0x89 and then the letters "PNG", hence three characters
        // from index 1. For an empty file substr throws, which also fails the test.
        EXPECT_EQ(readFile(target).substr(1, 3), "PNG") << target;
    }
    // The iterator leaves out "." and "..", so a name with a leading dot is a real file that the
    // screenshot left behind.
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_NE(entry.path().filename().string().front(), '.') << "a temporary file was left";
}

TEST_F(CommandLineTest, BytesThatAreNotUtf8NeverStopTheOutput) {
    // The bytes 0xff and 0xfe occur nowhere in valid UTF-8. The output must carry U+FFFD, encoded
    // as ef bf bd, in their place.
    const std::string badScene = file("scene.txt", "load Le\xff\xfevel1\n");
    Outcome r = run({"sim", badScene});
    EXPECT_EQ(r.status, kExitMalformed);
    EXPECT_NE(r.out.find("\xef\xbf\xbd"), std::string::npos) << "a replacement character";

    // 0xc3 opens a two-byte character, but 0x28 is a plain "(" and cannot continue it. Only the
    // first byte is bad, so the text should come out as U+FFFD followed by "(".
    const std::string badText =
        file("text.txt", "pref-str LevelLoad \xc3\x28\nset GameManager.Nope \xff\ndump\n");
    r = run({"sim", badText});
    EXPECT_EQ(r.status, kExitMalformed) << r.err;  // the set names no field
    std::istringstream lines(r.out);
    int parsed = 0;
    // Each line is parsed on its own with exceptions turned off, so a bad line comes back as
    // discarded and is reported with its text.
    for (std::string line; std::getline(lines, line); ++parsed)
        EXPECT_FALSE(Json::parse(line, nullptr, false).is_discarded()) << line;
    // Without this, a run that printed nothing would pass the loop above.
    EXPECT_GE(parsed, 1);

    const std::string dump = file("dump.txt", "pref-str LevelLoad \xc3\x28\ndump\ndump\n");
    r = run({"sim", dump});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"LevelLoad\":\"\xef\xbf\xbd("), std::string::npos) << r.out;
}

TEST_F(CommandLineTest, ProgressThatCouldNotBeSavedEndsInExitThree) {
    // Another program's database where the store would be: left alone, so
    // nothing of the run can be saved.
    fs::create_directories(dir_ / "data");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path("data/prefs.sqlite").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE accounts(name TEXT);", nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed before the game runs, so the save fails because of what the file holds and not
    // because this connection still has it open.
    sqlite3_close(db);
    const std::string script = file("gold.txt", "pref Gold 100\nexpect pref Gold == 100\n");
    const Outcome r = run({"sim", "--data-dir", path("data"), script});
    EXPECT_EQ(r.status, kExitNotSaved);
    // The count is 1 because the script changes one key, Gold. Its expectation still holds, as the
    // new value can be read back during the run, so the status comes from the failed save alone.
    EXPECT_NE(r.err.find("1 changes to " + path("data/prefs.sqlite") + " could not be saved"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.out.find("could not be saved"), std::string::npos) << "also in the debug log";

    // A failed expectation keeps its own status.
    const std::string failing = file("fail.txt", "pref Gold 100\nexpect pref Gold == 5\n");
    // Both things go wrong here, the expectation and the save into the same foreign database, and
    // the status of the expectation wins.
    EXPECT_EQ(run({"sim", "--data-dir", path("data"), failing}).status, 1);
    // With a store of our own, the same run saves and exits 0.
    const Outcome fine = run({"sim", "--data-dir", path("own"), script});
    // The test does not create the folder "own", so this also covers a data folder that does not
    // exist when the run starts.
    EXPECT_EQ(fine.status, 0) << fine.err;
}

}  // namespace
}  // namespace rb
