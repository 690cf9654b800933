// Bytes as the level table, loaded fresh each time as the levels load it; a
// table that loads is then read row by row, as the level state reads it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_host.h"
#include "level/MyScriptableObjectClass.h"
#include "platform/core/content_library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rb::fuzz::FuzzHost& fuzz = rb::fuzz::FuzzHost::shared(true);
    fuzz.writeAsset("data/GameData.json", data, size);
    rb::ContentLibrary library(fuzz.assetsDir().string(), fuzz.runtime());
    std::string error;
    auto* table = dynamic_cast<MyScriptableObjectClass*>(library.findAsset("GameData", error));
    if (!table) return 0;
    long long shots = 0;
    for (const LevelData& row : table->Levels)
        shots += static_cast<long long>(row.KnifeForLevel) + row.BombForLevel + row.BaloonForLevel;
    return shots == -1 ? 0 : 0;
}
