/*
 * Reads JSON by recursive descent over a single pointer, p_, which the reading methods share and
 * move forward; the first one that meets something it cannot take returns false, and that ends the
 * whole read. document checks the locale, then runs gap, value and gap. value picks a method by
 * the next character, and object and array call value again one level deeper, writing straight
 * into the element they have just added. A failed read leaves a half-built tree, so
 * readContentJson fills a local and moves it out only on success.
 */
#include "platform/core/json_reader.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace rb {

namespace {

// Good for one read: p_ is not set back, and the pointers refer to the caller's text, which has to
// outlive the Reader.
class Reader {
public:
    Reader(std::string_view text, int maxDepth)
        : p_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth) {}

    bool document(Json& out) {
        // nlohmann reads numbers with the C library in the current locale.
        const std::lconv* l = std::localeconv();
        // strtod, used by number, follows the same locale: where the decimal point is a comma, it
        // would stop at the dot of 1.5. Such a locale refuses every text, even one without
        // numbers.
        if (!l || l->decimal_point[0] != '.' || l->decimal_point[1] != '\0') return false;
        // The final comparison refuses text after the root value: for "{} x" gap stops at the x,
        // short of end_.
        return gap() && value(out, 1) && gap() && p_ == end_;
    }

private:
    // Spaces and comments.
    bool gap() {
        while (p_ < end_) {
            const char c = *p_;
            if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
                ++p_;
            } else if (c == '/' && p_ + 1 < end_ && p_[1] == '/') {
                p_ += 2;
                while (p_ < end_ && *p_ != '\n' && *p_ != '\r' && *p_ != '\0') ++p_;
                if (p_ < end_) ++p_;  // nlohmann's comment also ends at a NUL
            } else if (c == '/' && p_ + 1 < end_ && p_[1] == '*') {
                p_ += 2;
                while (p_ + 1 < end_ && *p_ != '\0' && !(p_[0] == '*' && p_[1] == '/')) ++p_;
                // The loop stops on the closing pair, at a NUL or with fewer than two characters
                // left; the last two mean the comment was not closed.
                if (p_ + 1 >= end_ || *p_ == '\0') return false;
                p_ += 2;
            } else {
                return true;
            }
        }
        return true;
    }

    // Expects gap to have run already, so that *p_ is the first character of the value. Only
    // object and array look at depth; a plain value may sit one level below the deepest container.
    bool value(Json& out, int depth) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{':
                return object(out, depth);
            case '[':
                return array(out, depth);
            case '"': {
                std::string s;
                if (!string(s)) return false;
                out = std::move(s);
                return true;
            }
            case 't':
                // The comma expression assigns only once the word has matched, and then yields
                // true. For "truex" the word matches, but the x is left over and the caller
                // refuses it.
                return word("true") && (out = true, true);
            case 'f':
                return word("false") && (out = false, true);
            case 'n':
                return word("null") && (out = nullptr, true);
            default:
                return number(out);
        }
    }

    bool word(std::string_view w) {
        // The length is compared first, so the view never reaches past end_.
        if (static_cast<size_t>(end_ - p_) < w.size() || std::string_view(p_, w.size()) != w)
            return false;
        p_ += w.size();
        return true;
    }

    bool object(Json& out, int depth) {
        // With maxDepth_ at 1, [1] is read but [[1]] is refused, since the inner array arrives
        // with depth 2. The limit also bounds how deep the recursion goes.
        if (depth > maxDepth_) return false;
        ++p_;
        out = Json::object();
        auto& members = *out.get_ptr<Json::object_t*>();
        if (!gap()) return false;
        if (p_ < end_ && *p_ == '}') {
            ++p_;
            return true;
        }
        // One buffer serves all keys of this object; string clears it before each use.
        std::string key;
        while (true) {
            if (p_ == end_ || *p_ != '"' || !string(key) || !gap()) return false;
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            if (!gap()) return false;
            // A key given twice keeps its last value, as nlohmann does.
            auto at = members.lower_bound(key);
            // lower_bound gives either the existing member or the place for a new one, so the
            // emplace needs no second search. For a repeated key, value below overwrites the
            // element that is already there.
            if (at == members.end() || at->first != key) at = members.emplace_hint(at, key, Json());
            if (!value(at->second, depth + 1) || !gap() || p_ == end_) return false;
            if (*p_ == '}') {
                ++p_;
                return true;
            }
            if (*p_ != ',') return false;
            ++p_;
            // After a comma the loop demands another key, so the trailing comma in {"a":1,} fails
            // at the brace.
            if (!gap()) return false;
        }
    }

    bool array(Json& out, int depth) {
        if (depth > maxDepth_) return false;
        ++p_;
        out = Json::array();
        auto& items = *out.get_ptr<Json::array_t*>();
        if (!gap()) return false;
        if (p_ < end_ && *p_ == ']') {
            ++p_;
            return true;
        }
        while (true) {
            // The element is added first and then filled in place. The reference from back() stays
            // valid meanwhile, because nested reads write into that element and do not grow this
            // array.
            items.emplace_back();
            if (!value(items.back(), depth + 1) || !gap() || p_ == end_) return false;
            if (*p_ == ']') {
                ++p_;
                return true;
            }
            if (*p_ != ',') return false;
            ++p_;
            // A trailing comma, as in [1,], sends the closing bracket to value, where number
            // refuses it.
            if (!gap()) return false;
        }
    }

    static bool continuation(unsigned char c, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
        return c >= lo && c <= hi;
    }

    // One well-formed UTF-8 sequence of two to four bytes, as nlohmann checks it.
    bool utf8(std::string& s) {
        const auto* u = reinterpret_cast<const unsigned char*>(p_);
        const size_t left = static_cast<size_t>(end_ - p_);
        // Needs p_ < end_, which string has checked. The lead byte sets the length, and each
        // branch compares left before it looks at later bytes. The narrower second-byte ranges
        // shut out overlong forms (after E0 and F0), surrogates (after ED) and code points above
        // 10FFFF (after F4). C0, C1 and stray continuation bytes match no branch and leave n at 0.
        const unsigned char c = u[0];
        size_t n = 0;
        if (c >= 0xC2 && c <= 0xDF)
            n = left >= 2 && continuation(u[1]) ? 2 : 0;
        else if (c >= 0xE0 && c <= 0xEF)
            n = left >= 3 && continuation(u[1], c == 0xE0 ? 0xA0 : 0x80, c == 0xED ? 0x9F : 0xBF) &&
                        continuation(u[2])
                    ? 3
                    : 0;
        else if (c >= 0xF0 && c <= 0xF4)
            n = left >= 4 && continuation(u[1], c == 0xF0 ? 0x90 : 0x80, c == 0xF4 ? 0x8F : 0xBF) &&
                        continuation(u[2]) && continuation(u[3])
                    ? 4
                    : 0;
        if (n == 0) return false;
        s.append(p_, n);
        p_ += n;
        return true;
    }

    // Takes exactly four hex digits of either case, most significant first: 00e9 gives 14 * 16 + 9
    // = 233. A bad digit leaves p_ partway, which does no harm as the whole read then fails.
    bool hex4(unsigned& v) {
        if (end_ - p_ < 4) return false;
        v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *p_++;
            const int d = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
            if (d < 0) return false;
            v = v * 16 + static_cast<unsigned>(d);
        }
        return true;
    }

    static void appendCodePoint(std::string& s, unsigned cp) {
        if (cp < 0x80) {
            s += static_cast<char>(cp);
        } else if (cp < 0x800) {
            // The lead byte carries the high bits and each later byte six more: E9 becomes C3 (C0
            // | 3) and A9 (80 | 29).
            s += static_cast<char>(0xC0 | (cp >> 6));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            s += static_cast<char>(0xE0 | (cp >> 12));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (cp >> 18));
            s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    bool escape(std::string& s) {
        // Called with p_ on the backslash. A text that ends right after it is refused before the
        // next character is read.
        if (++p_ == end_) return false;
        const char c = *p_++;
        switch (c) {
            case '"':
            case '\\':
            case '/':
                s += c;
                return true;
            case 'b':
                s += '\b';
                return true;
            case 'f':
                s += '\f';
                return true;
            case 'n':
                s += '\n';
                return true;
            case 'r':
                s += '\r';
                return true;
            case 't':
                s += '\t';
                return true;
            case 'u': {
                unsigned cp = 0;
                // A low surrogate may not come first; it is valid only as the second half of a
                // pair.
                if (!hex4(cp) || (cp >= 0xDC00 && cp <= 0xDFFF)) return false;
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    unsigned low = 0;
                    if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
                    p_ += 2;
                    if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                    // Each half carries ten bits. For D83D DE00: 3D shifted left by ten is F400,
                    // the low half adds 200, and with 10000 the result is 1F600.
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                appendCodePoint(s, cp);
                return true;
            }
            default:
                return false;
        }
    }

    bool string(std::string& s) {
        s.clear();
        ++p_;
        while (true) {
            // Plain ASCII is gathered as a run and appended in one go; only a quote, a backslash,
            // a control character or a byte from 80 up breaks the run.
            const char* run = p_;
            while (p_ < end_) {
                const auto c = static_cast<unsigned char>(*p_);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++p_;
            }
            s.append(run, p_);
            if (p_ == end_) return false;
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            // Raw control characters, line breaks and NUL included, are not allowed inside a
            // string; they have to be written as escapes.
            if (c < 0x20) return false;
            if (!(c == '\\' ? escape(s) : utf8(s))) return false;
        }
    }

    static bool digit(char c) { return c >= '0' && c <= '9'; }

    // -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
    bool number(Json& out) {
        const char* start = p_;
        if (p_ < end_ && *p_ == '-') ++p_;
        if (p_ == end_ || !digit(*p_)) return false;
        // A leading zero stands alone: for 012 the number ends after the 0, and the caller then
        // refuses the 1.
        if (*p_ == '0')
            ++p_;
        else
            while (p_ < end_ && digit(*p_)) ++p_;
        bool whole = true;
        if (p_ < end_ && *p_ == '.') {
            whole = false;
            if (++p_ == end_ || !digit(*p_)) return false;
            while (p_ < end_ && digit(*p_)) ++p_;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            whole = false;
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !digit(*p_)) return false;
            while (p_ < end_ && digit(*p_)) ++p_;
        }
        // As nlohmann: whole numbers that fit 64 bits stay whole, signed only
        // when negative; the rest are doubles, rounded by strtod.
        if (whole) {
            // from_chars reports an error when the value does not fit, and control falls through
            // to the double below. So 18446744073709551615 stays whole, while 18446744073709551616
            // becomes a double.
            if (*start == '-') {
                std::int64_t v = 0;
                if (std::from_chars(start, p_, v).ec == std::errc()) {
                    out = v;
                    return true;
                }
            } else {
                std::uint64_t v = 0;
                if (std::from_chars(start, p_, v).ec == std::errc()) {
                    out = v;
                    return true;
                }
            }
        }
        double d = 0;
#if defined(__cpp_lib_to_chars)
        // Correctly rounded, as strtod is; strtod stays for what it leaves.
        if (std::from_chars(start, p_, d).ec == std::errc()) {
            out = d;
            return true;
        }
#endif
        // strtod needs a terminating NUL, which a string_view does not promise, so the token is
        // copied.
        const std::string token(start, p_);
        char* stop = nullptr;
        d = std::strtod(token.c_str(), &stop);
        // nlohmann refuses a number beyond double range.
        if (stop != token.c_str() + token.size() || !std::isfinite(d)) return false;
        out = d;
        return true;
    }

    const char* p_;
    const char* const end_;
    const int maxDepth_;
};

}  // namespace

bool readContentJson(std::string_view text, int maxDepth, Json& out) {
    Reader reader(text, maxDepth);
    // Keeps the caller's out unchanged when the read fails.
    Json j;
    if (!reader.document(j)) return false;
    out = std::move(j);
    return true;
}

}  // namespace rb
