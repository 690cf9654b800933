// The game on a damaged store file: the file is moved aside with a line in
// the debug log naming it, and the game starts on defaults.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/game_host.h"

namespace rb {
namespace {

TEST(StoreFileTest, GarbageStoreIsMovedAsideAndTheMenuStartsOnDefaults) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("ravelbrook-store-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        std::ofstream garbage(dir / PrefStore::kFileName, std::ios::binary);
        for (int i = 0; i < 4096; ++i) garbage.put(static_cast<char>((i * 7919) & 0xff));
    }
    ManualWallClock wall;
    ManualDeviceClock device;
    {
        GameHostOptions options;
        options.dataDir = dir.string();
        options.wallClock = &wall;
        options.deviceClock = &device;
        GameHost host(options);
        host.runtime().log().echoToStderr = false;
        EXPECT_TRUE(host.runtime().log().contains((dir / PrefStore::kFileName).string()));
        EXPECT_TRUE(host.runtime().log().contains("moved aside"));
        std::string error;
        ASSERT_TRUE(host.runtime().loadSceneNow("MainMenu", &error)) << error;
        host.runtime().runFrame(1.0f / 60);
        EXPECT_EQ(host.prefs().getInt("FirstOpen", 0), 1);
        EXPECT_EQ(host.prefs().getInt("Health", 0), 5);
        EXPECT_EQ(host.prefs().getInt("Gold", 0), 100);
    }
    EXPECT_TRUE(fs::exists(dir / (std::string(PrefStore::kFileName) + ".corrupt-1")));
    {
        // The fresh file kept what the first run wrote.
        PrefStore again((dir / PrefStore::kFileName).string());
        EXPECT_EQ(again.getInt("Gold", 0), 100);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace rb
