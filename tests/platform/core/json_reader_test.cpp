// The content reader gives the document nlohmann gives, or leaves the text
// to nlohmann: it never accepts what nlohmann refuses.
#include "platform/core/json_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace rb::testing {
namespace {

// Equal and of the same kinds all the way down: 1, 1u and 1.0 differ.
bool same(const Json& a, const Json& b) {
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
            if (ia.key() != ib.key() || !same(*ia, *ib)) return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!same(a[i], b[i])) return false;
        return true;
    }
    if (a.is_number_float()) return a.get<double>() == b.get<double>();
    return a == b;
}

std::string nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') +
           std::string(static_cast<size_t>(depth), ']');
}

TEST(JsonReaderTest, ReadsWhatNlohmannReadsIntoTheSameDocument) {
    const std::string cases[] = {
        R"({"b": 1, "a": [true, false, null], "c": {"d": "e"}})",
        R"( [ ] )",
        R"({})",
        R"("text")",
        "0",
        "-0",
        "-0.0",
        "18446744073709551615",  // the largest unsigned stays whole
        "18446744073709551616",  // one more is a double
        "-9223372036854775808",  // the smallest signed stays whole
        "-9223372036854775809",
        "[1.5, -2.25e3, 1E+2, 3e-2, 0.1, 123456789.123456789, 5e-324, 1e308]",
        "1e-400",  // below double range: nothing, as strtod gives it
        R"("\" \\ \/ \b \f \n \r \t \u0041 \u00e9 \u20ac \ud83d\ude00")",
        "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\"",  // UTF-8 as written
        R"({"k": 1, "k": 2})",                            // the last value holds
        "// a comment\n{\"a\": /* inside */ 1} // trailing",
        "/**/[1,/* */2]/***/",
        "[1]\n// comment to the end",
        nested(100),
    };
    for (const std::string& text : cases) {
        Json ours;
        ASSERT_TRUE(readContentJson(text, 100, ours)) << text;
        const Json theirs = Json::parse(text, nullptr, true, true);
        EXPECT_TRUE(same(ours, theirs))
            << text << "\nours:   " << ours.dump() << "\ntheirs: " << theirs.dump();
    }
}

TEST(JsonReaderTest, LeavesEverythingElseToNlohmann) {
    const std::string cases[] = {
        "",
        "   ",
        "[1 2]",
        "[1,]",
        "{\"a\" 1}",
        "{\"a\": 1,}",
        "{a: 1}",
        "[01]",
        "[1.]",
        "[.5]",
        "[+1]",
        "[-]",
        "[1e]",
        "[tru]",
        "[nul]",
        "[1] x",
        "\"open",
        "\"tab\there\"",  // a raw control character
        R"("\x")",
        R"("\u12")",
        R"("\udc00")",    // a lone low surrogate
        R"("\ud800 x")",  // a high one without its pair
        R"("\ud800\u0041")",
        "\"\xc3\"",              // a cut sequence
        "\"\xc0\xaf\"",          // an overlong one
        "\"\xed\xa0\x80\"",      // a surrogate in UTF-8
        "\"\xf4\x90\x80\x80\"",  // beyond U+10FFFF
        "\"\xff\"",
        "1e400",  // beyond double range
        "[-1e400]",
        "[1] /* never closed",
        "[1] / 2",
        "\xef\xbb\xbf[1]",  // a byte-order mark: nlohmann's to judge
        nested(101),
    };
    for (const std::string& text : cases) {
        Json out = "untouched";
        EXPECT_FALSE(readContentJson(text, 100, out)) << text;
        EXPECT_EQ(out, "untouched") << text;
    }
}

TEST(JsonReaderTest, ReadsEveryContentFileAsNlohmannDoes) {
    int files = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(RB_ASSETS_DIR)) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        Json ours;
        ASSERT_TRUE(readContentJson(text.str(), 100, ours)) << e.path();
        EXPECT_TRUE(same(ours, Json::parse(text.str(), nullptr, true, true))) << e.path();
        ++files;
    }
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace rb::testing
