#include "app/command_line.h"

#include <cstdio>

namespace rb {

int runCommandLine(int, char**) {
    std::fprintf(stderr, "ravelbrook: not built yet\n");
    return 2;
}

}  // namespace rb
