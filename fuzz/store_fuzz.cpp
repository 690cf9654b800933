// Bytes as the store file, or (after a "W") as the WAL beside a good store
// file: the store must open it, salvage it, move it aside or leave it alone,
// never crash; and what it then holds must save and read back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/prefs/pref_store.h"

namespace {

namespace fs = std::filesystem;

const fs::path& folder() {
    static const fs::path dir =
        fs::temp_directory_path() / ("rb-fuzz-store-" + std::to_string(::getpid()));
    return dir;
}

void writeFile(const fs::path& path, const std::uint8_t* data, std::size_t size) {
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
}

// A store of our own with a few of the game's keys.
void makeStore(const fs::path& path) {
    rb::PrefStore store(path.string(), [](const std::string&) {});
    store.setInt("Health", 5);
    store.setInt("Gold", 100);
    store.setInt("Level1_stars", 3);
    store.setString("LevelLoad", "InfiniteMode");
}

}  // namespace

// Seeds an empty corpus folder with a real store file, so that the fuzzer
// starts from SQLite's format instead of guessing it.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int i = 1; i < *argc; ++i) {
        const std::string arg = (*argv)[i];
        std::error_code ec;
        if (arg.empty() || arg[0] == '-' || !fs::is_directory(arg, ec)) continue;
        if (!fs::is_empty(arg, ec)) break;
        const fs::path seed = fs::path(arg) / "store.sqlite";
        makeStore(seed);
        break;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ec;
    fs::remove_all(folder(), ec);
    fs::create_directories(folder(), ec);
    const fs::path path = folder() / "prefs.sqlite";
    if (size > 0 && data[0] == 'W') {
        makeStore(path);
        writeFile(path.string() + "-wal", data + 1, size - 1);
    } else {
        writeFile(path, data, size);
    }
    {
        rb::PrefStore store(path.string(), [](const std::string&) {});
        const int gold = store.getInt("Gold", 0);
        store.snapshot();
        store.setInt("Fuzzed", gold + 1);
        std::string error;
        store.close(error);
    }
    {
        rb::PrefStore again(path.string(), [](const std::string&) {});
        // A store that could be written must give back what was written.
        if (again.saving() && !again.has("Fuzzed")) std::abort();
    }
    return 0;
}
