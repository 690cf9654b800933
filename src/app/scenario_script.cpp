/*
 * Turns script text into a list of commands and refuses it at the first bad line. load checks and
 * reads the file and hands the text to parse, which strips comments, splits each line by command
 * name and checks the arguments by that command's own rules. The checks are strict because the
 * runner later indexes the words and converts them with atoi and atof without looking again. parse
 * also adds up the frames the commands will run, so an overlong script is refused before it
 * starts.
 */
#include "app/scenario_script.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

namespace rb {

namespace {

// Also drops the carriage return that stays on the lines of a CRLF file, since load opens it in
// binary mode. Blank input gives an empty string.
std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    const auto b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// One pair of surrounding double quotes is removed.
std::string unquote(const std::string& s) {
    // The length check keeps a lone quote character from counting as both ends of a pair.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

// Splits off `count` words; what follows is the rest of the line.
bool splitWords(const std::string& line, size_t count, std::vector<std::string>& words,
                std::string& rest) {
    // Quotes mean nothing to the fixed words, which end at the first blank; only the rest may hold
    // spaces. For pref-str title "Big Cup" and a count of 2, the words are pref-str and title and
    // the rest is Big Cup. With too few words the result is false and rest keeps its old value.
    size_t pos = 0;
    words.clear();
    while (words.size() < count) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string::npos) return false;
        const auto end = line.find_first_of(" \t", pos);
        // For the last word end is npos and end - pos is huge; substr clips it to the end of the
        // line.
        words.push_back(line.substr(pos, end - pos));
        pos = end == std::string::npos ? line.size() : end;
    }
    rest = unquote(trim(line.substr(pos)));
    return true;
}

// The whole text must be consumed, so 12px is refused, while other forms strtod knows, such as
// 1e3, pass.
bool isNumber(const std::string& s, double limit = 1e6) {
    if (s.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    return end && *end == 0 && std::fabs(v) <= limit;  // also refuses NaN
}

// strtoll clamps an overflowing value to the ends of long long, which the 32-bit range then
// refuses. Text that passes is therefore within the range of atoi.
bool isInt(const std::string& s) {
    if (s.empty()) return false;
    char* end = nullptr;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    return end && *end == 0 && v >= INT32_MIN && v <= INT32_MAX;
}

const std::set<std::string> kOps = {"==", "!=", "<", "<=", ">", ">="};

// Frames a command other than frames and wait runs, for the script's limit.
int framesOf(const std::string& name) {
    // These counts have to equal the frames the command handlers run. A handler that comes to run
    // a different number needs its entry changed too, or the script's limit is measured wrongly.
    if (name == "aim") return 5;
    if (name == "click") return 2;
    if (name == "load" || name == "press" || name == "move" || name == "release" || name == "key" ||
        name == "tap" || name == "push")
        return 1;
    return 0;
}

// month must be 1 to 12, as it indexes the table. 2000 and 2024 are leap years; 1900 is not, being
// divisible by 100 but not by 400.
int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

bool parseClockText(const std::string& text, int& year, int& month, int& day, int& hour,
                    int& minute) {
    char extra = 0;
    // The final %c catches trailing text: a full match converts five fields, and one more
    // character makes it six. The widths keep each number too short to overflow an int. The
    // outputs may already be overwritten when the result is false.
    if (std::sscanf(text.c_str(), "%5d-%2d-%2d %2d:%2d%c", &year, &month, &day, &hour, &minute,
                    &extra) != 5)
        return false;
    // The month is tested before the day because daysInMonth indexes by it. 2026-02-29 fails, as
    // that February has 28 days.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
           minute <= 59;
}

bool ScenarioScript::load(const std::string& path, std::string& error) {
    std::error_code ec;
    // Tested separately because opening a folder as a stream can succeed on Linux.
    if (std::filesystem::is_directory(path, ec)) {
        error = path + ": is a folder, not a script";
        return false;
    }
    // The size is tested before reading, so a huge file is not pulled into memory. file_size
    // returns the largest possible value on error, so a file whose size cannot be found is refused
    // too.
    if (std::filesystem::exists(path, ec) && std::filesystem::file_size(path, ec) > kMaxBytes) {
        error = path + ": a script may hold at most " + std::to_string(kMaxBytes) + " bytes";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open the script";
        return false;
    }
    std::stringstream ss;
    // An empty file leaves ss empty, which parse accepts as a script without commands.
    ss << in.rdbuf();
    if (!in.good() && !in.eof()) {
        error = path + ": cannot read the script";
        return false;
    }
    if (!parse(ss.str(), error)) {
        // The message from parse starts with the line number, so the result reads path:12: and
        // then the reason.
        error = path + ":" + error;
        return false;
    }
    return true;
}

// A false result leaves the commands ahead of the bad line in commands_, so callers must check it
// before using the list.
bool ScenarioScript::parse(const std::string& text, std::string& error) {
    commands_.clear();
    if (text.size() > kMaxBytes) {
        error = "0: a script may hold at most " + std::to_string(kMaxBytes) + " bytes";
        return false;
    }
    long long totalFrames = 0;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = raw;
        // A '#' starts a comment unless it sits inside double quotes.
        bool quoted = false;
        for (size_t i = 0; i < line.size(); ++i) {
            // An unclosed quote stays in force to the end of the line, so a later # is kept as
            // text.
            if (line[i] == '"') quoted = !quoted;
            if (line[i] == '#' && !quoted) {
                line = line.substr(0, i);
                break;
            }
        }
        line = trim(line);
        if (line.empty()) continue;
        ScenarioCommand c;
        c.line = lineNo;
        c.text = line;
        // Returns false so that a check can report and leave in one statement.
        auto bad = [&](const std::string& why) {
            error = std::to_string(lineNo) + ": " + why + ": " + line;
            return false;
        };
        std::vector<std::string> w;
        std::string rest;
        // Cannot fail, as the trimmed line holds at least one word.
        splitWords(line, 1, w, rest);
        c.name = w[0];
        const std::string& n = c.name;
        // Splits the line again with the name as an extra first word and keeps the count words
        // after it. With 0, everything after the name lands in rest.
        auto words = [&](size_t count) {
            if (!splitWords(line, count + 1, w, rest)) return false;
            c.words.assign(w.begin() + 1, w.end());
            c.rest = rest;
            return true;
        };
        if (n == "load" || n == "click" || n == "key" || n == "push" || n == "clock") {
            words(0);
            if (c.rest.empty()) return bad(n + " needs an argument");
            if (n == "clock") {
                int y, mo, d, h, mi;
                if (!parseClockText(c.rest, y, mo, d, h, mi))
                    return bad("clock needs \"YYYY-MM-DD HH:MM\"");
            }
        } else if (n == "frames") {
            // The order matters: words fills c.words before it is indexed, and isInt checks the
            // text before atoi reads it.
            if (!words(1) || !isInt(c.words[0]) || std::atoi(c.words[0].c_str()) < 0 ||
                std::atoi(c.words[0].c_str()) > kMaxFrames || !c.rest.empty())
                return bad("frames needs a whole number from 0 to " + std::to_string(kMaxFrames));
            c.frames = std::atoi(c.words[0].c_str());
        } else if (n == "wait") {
            // 216000 frames of 1/60 s come to 3600 s. Part of a frame is rounded up, so wait 0.02
            // is 1.2 frames and runs 2.
            const double limit = kMaxFrames * kFrameSeconds;
            if (!words(1) || !isNumber(c.words[0], limit) || std::atof(c.words[0].c_str()) < 0 ||
                !c.rest.empty())
                return bad("wait needs a number of seconds from 0 to " +
                           std::to_string(static_cast<int>(limit)));
            // Frames covering that much wall time; the small slack keeps 0.5 s at 30 frames.
            c.frames =
                static_cast<int>(std::ceil(std::atof(c.words[0].c_str()) / kFrameSeconds - 1e-6));
        } else if (n == "press" || n == "move" || n == "tap" || n == "aim") {
            if (!words(2) || !isNumber(c.words[0]) || !isNumber(c.words[1]) || !c.rest.empty())
                return bad(n + " needs two numbers, each within -1000000..1000000");
            if (n == "aim") {
                // The strength is the second number; the first keeps the wide range of isNumber.
                const double s = std::atof(c.words[1].c_str());
                if (s < 0 || s > 1) return bad("aim strength must be 0..1");
            }
        } else if (n == "release" || n == "dump") {
            words(0);
            if (!c.rest.empty()) return bad(n + " takes no arguments");
        } else if (n == "pref") {
            if (!words(2) || !isInt(c.words[1]) || !c.rest.empty())
                return bad("pref needs NAME INT");
        } else if (n == "pref-str") {
            // TEXT may be left out, which stores an empty string.
            if (!words(1)) return bad("pref-str needs NAME TEXT");
        } else if (n == "set") {
            if (!words(1) || c.rest.empty()) return bad("set needs FIELD VALUE");
        } else if (n == "ads") {
            words(0);
            // The number of outcomes is open, so they are read one by one. The ads handler takes
            // an unknown word for close, so a misspelling has to be stopped here.
            std::istringstream outcomes(c.rest);
            std::string o;
            c.words.clear();
            while (outcomes >> o) {
                if (o != "fill" && o != "fail" && o != "earn" && o != "close")
                    return bad("ads outcomes are fill, fail, earn, close");
                c.words.push_back(o);
            }
            if (c.words.empty()) return bad("ads needs outcomes");
        } else if (n == "expect") {
            if (!splitWords(line, 2, w, rest)) return bad("expect needs what to check");
            c.what = w[1];
            const std::string& k = c.what;
            auto more = [&](size_t count) {
                // Like words, but it skips two leading words: expect and the kind of check.
                if (!splitWords(line, count + 2, w, rest)) return false;
                c.words.assign(w.begin() + 2, w.end());
                c.rest = rest;
                return true;
            };
            if (k == "pref") {
                if (!more(3) || !kOps.count(c.words[1]) || !isInt(c.words[2]) || !c.rest.empty())
                    return bad("expect pref needs NAME OP INT");
            } else if (k == "pref-str") {
                if (!more(2) || c.words[1] != "==")
                    return bad("expect pref-str needs NAME == TEXT");
            } else if (k == "field") {
                // VALUE stays in rest, so it may contain spaces; its type is not checked here.
                if (!more(2) || !kOps.count(c.words[1]))
                    return bad("expect field needs FIELD OP VALUE");
            } else if (k == "active" || k == "inactive" || k == "gone" || k == "scene" ||
                       k == "log" || k == "no-event") {
                more(0);
                if (c.rest.empty()) return bad("expect " + k + " needs an argument");
            } else if (k == "event") {
                if (!more(1)) return bad("expect event needs NAME [COUNT]");
                // COUNT is optional, and the runner takes its absence as at least once.
                if (!c.rest.empty() && (!isInt(c.rest) || std::atoi(c.rest.c_str()) < 0))
                    return bad("expect event COUNT must be a whole number, 0 or more");
            } else {
                return bad("unknown expectation '" + k + "'");
            }
        } else {
            return bad("unknown command '" + n + "'");
        }
        // frames and wait have worked out their own count above.
        if (n != "frames" && n != "wait") c.frames = framesOf(n);
        totalFrames += c.frames;
        // Tested after each command, so exactly 216000 frames in all pass and one more is refused.
        // The sum cannot overflow, since parsing ends as soon as it exceeds the limit.
        if (totalFrames > kMaxFrames)
            return bad("the script would run more than " + std::to_string(kMaxFrames) +
                       " frames (an hour of game time)");
        // Tested before adding, so the list never grows beyond kMaxCommands.
        if (commands_.size() >= kMaxCommands)
            return bad("a script may hold at most " + std::to_string(kMaxCommands) + " commands");
        commands_.push_back(std::move(c));
    }
    return true;
}

}  // namespace rb
