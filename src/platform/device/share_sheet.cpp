/*
 * Hands a short text to the installed handler, or else to the clipboard hook and the log. Both
 * hooks live in one function-local static that the setters overwrite, so share uses the latest
 * pair.
 */
#include "platform/device/share_sheet.h"

#include "platform/core/runtime.h"

namespace rb {

namespace {

struct State {
    ShareSheet::Handler handler;
    std::function<bool(const std::string&)> clipboard;
};

State& state() {
    static State s;
    return s;
}

void report(const std::string& line) {
    if (Runtime::exists()) Runtime::current().log().write(line);
}

}  // namespace

void ShareSheet::setHandler(Handler handler) {
    state().handler = std::move(handler);
}

void ShareSheet::setClipboard(std::function<bool(const std::string&)> clipboard) {
    state().clipboard = std::move(clipboard);
}

void ShareSheet::share(const SharedText& text) {
    State& s = state();
    if (s.handler) {
        // A handler that fails is only logged; the clipboard is not tried after it.
        if (!s.handler(text)) report("Share: the system could not show its share sheet");
        return;
    }
    const std::string shared = text.subject + ": " + text.body;
    if (s.clipboard && s.clipboard(text.body))
        report("Share (copied to the clipboard): " + shared);
    else
        report("Share: " + shared);
}

}  // namespace rb
