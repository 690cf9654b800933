#include "platform/core/log.h"

#include <cstdio>

namespace rb {

void Log::write(std::string_view line) {
    lines_.emplace_back(line);
    if (echoToStderr) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (listener) listener(lines_.back());
}

bool Log::contains(std::string_view text) const {
    for (const auto& l : lines_)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace rb
