// Lines of "FIELD VALUE", as `set` gets them, on a fresh Level1: each path is
// read, resolved as a target and written; then the level runs on, so that any
// value that got in meets the physics.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/field_path.h"
#include "fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rb::fuzz::FuzzHost& fuzz = rb::fuzz::FuzzHost::shared(false);
    std::string error;
    if (!fuzz.runtime().loadSceneNow("Level1", &error)) return 0;
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    for (int n = 0; n < 8 && std::getline(lines, line); ++n) {
        const std::size_t space = line.find(' ');
        const std::string field = line.substr(0, space);
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        rb::FieldPath path(fuzz.runtime());
        rb::Json read;
        path.read(field, read, error);
        path.target(field, error);
        if (path.write(field, value, error)) fuzz.frames(2);
    }
    fuzz.frames(3);
    return 0;
}
