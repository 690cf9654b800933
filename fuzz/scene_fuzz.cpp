// Bytes as a scene file. The loader must build it or refuse it with an error,
// and a scene it builds must run its first frames (callbacks, physics steps,
// drawing lists) without a crash or a Box2D assertion.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rb::fuzz::FuzzHost& fuzz = rb::fuzz::FuzzHost::shared(true);
    fuzz.writeAsset("scenes/Fuzz.json", data, size);
    std::string error;
    if (fuzz.runtime().loadSceneNow("Fuzz", &error)) fuzz.frames(4);
    return 0;
}
