#pragma once
// Opens web addresses in the system's browser or store app. Only http and
// https addresses are handed on, so a setting can never make it run a file
// or a command. Every request is written to the debug log; without a system
// handler (headless runs, tests) that is all that happens.
#include <functional>
#include <string>
#include <string_view>

namespace rb {

class LinkOpener {
public:
    using Handler = std::function<bool(const std::string& url)>;

    // The window installs the system's opener; nullptr removes it.
    static void setHandler(Handler handler);
    // False when the address is refused or the handler failed.
    static bool open(const std::string& url);

    // A text made safe as a query value: letters, digits and -._~ stay,
    // everything else is percent-encoded.
    static std::string queryValue(std::string_view text);
    // Whether a host name is plain: letters, digits, '-' and '.'.
    static bool plainHost(std::string_view host);
};

}  // namespace rb
