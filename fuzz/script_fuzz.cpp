// Bytes as a scenario script: every line parses or the script is refused with
// the line named, and nothing it accepts may run without end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/scenario_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rb::ScenarioScript script;
    std::string error;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!script.parse(text, error)) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    long long frames = 0;
    for (const rb::ScenarioCommand& c : script.commands()) {
        if (c.frames < 0) std::abort();
        frames += c.frames;
        int y = 0, mo = 0, d = 0, h = 0, mi = 0;
        if (c.name == "clock" && !rb::parseClockText(c.rest, y, mo, d, h, mi)) std::abort();
    }
    if (frames > rb::ScenarioScript::kMaxFrames) std::abort();
    return 0;
}
