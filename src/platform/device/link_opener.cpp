/*
 * Filters an address, logs the request and passes it to a single process-wide handler. The two
 * text helpers serve callers that put an address together from parts.
 */
#include "platform/device/link_opener.h"

#include <algorithm>
#include <cctype>

#include "platform/core/runtime.h"

namespace rb {

namespace {

// A function-local static is built on first use, so a handler can be installed even during static
// initialisation.
LinkOpener::Handler& handler() {
    static LinkOpener::Handler h;
    return h;
}

void report(const std::string& line) {
    if (Runtime::exists()) Runtime::current().log().write(line);
}

bool webAddress(const std::string& url) {
    const bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    // Spaces, control characters and bytes outside ASCII are refused, so such text must be
    // percent-encoded before it gets here.
    const bool printable =
        std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > 0x20 && c < 0x7f; });
    return scheme && printable && url.size() < 2048;
}

}  // namespace

void LinkOpener::setHandler(Handler h) {
    handler() = std::move(h);
}

bool LinkOpener::open(const std::string& url) {
    if (!webAddress(url)) {
        report("Link refused, not a web address: " + url);
        return false;
    }
    report("Opening link: " + url);
    // Without a handler, an accepted address still counts as opened.
    if (!handler()) return true;
    if (handler()(url)) return true;
    report("The system could not open the link: " + url);
    return false;
}

std::string LinkOpener::queryValue(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half first: a space, 0x20, becomes %20, and a two-byte UTF-8 letter becomes two
            // such groups.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool LinkOpener::plainHost(std::string_view host) {
    return !host.empty() && host.size() < 256 &&
           std::all_of(host.begin(), host.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '.'; });
}

}  // namespace rb
