/*
 * Sends a diagnostic line to one process-wide sink function when one is set, and otherwise prints
 * it to standard error behind a prefix.
 */
#include "platform/sdl/sdl_log.h"

#include <cstdio>
#include <utility>

namespace rb {
namespace {

std::function<void(std::string_view)>& sink() {
    static std::function<void(std::string_view)> s;
    return s;
}

}  // namespace

void sdlLog(std::string_view line) {
    if (sink()) {
        sink()(line);
        return;
    }
    // The view need not end in a zero byte, so its length goes along as the precision.
    std::fprintf(stderr, "ravelbrook: %.*s\n", static_cast<int>(line.size()), line.data());
}

void setSdlLogSink(std::function<void(std::string_view)> s) {
    sink() = std::move(s);
}

}  // namespace rb
