// The G key writes real PNG files of the frame into the data folder, numbered
// on from the store's "number", named by the product name (made a plain file
// name) and the screen's size, which follows a turned screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/game_host.h"
#include "platform/device/app_config.h"
#include "platform/input/input.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

bool isPng(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    char magic[4] = {};
    in.read(magic, 4);
    return magic[1] == 'P' && magic[2] == 'N' && magic[3] == 'G';
}

TEST(ScreenshotFilesTest, TwoPressesWriteNAndNPlusOneAndATurnedScreenItsSize) {
    const fs::path dir = fs::temp_directory_path() / "rb_screenshot_files";
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A product name that would climb out of the folder stays in it.
    std::ofstream(dir / "user.json") << R"({"productName": "../Ravel/brook"})";
    AppConfig::shared().setSources(GameHost::defaultAssetsDir(), (dir / "user.json").string());
    ManualWallClock wall;
    ManualDeviceClock device;
    GameHostOptions options;
    options.dataDir = (dir / "data").string();
    options.wallClock = &wall;
    options.deviceClock = &device;
    options.screenWidth = 320;
    options.screenHeight = 180;
    {
        GameHost host(options);
        host.prefs().setInt("number", 7);
        ASSERT_TRUE(host.runtime().loadSceneNow("MainMenu"));
        auto press = [&](const std::string& key) {
            InputEvent e;
            e.kind = InputEvent::Kind::Key;
            e.key = key;
            host.input().queue(e);
            wall.advanceMs(16);
            host.runtime().runFrame(1.0f / 60);
        };
        press("G");
        press("G");
        // Turned on its side.
        InputEvent turn;
        turn.kind = InputEvent::Kind::Resize;
        turn.pos = {180, 320};
        host.input().queue(turn);
        press("G");
        EXPECT_EQ(host.prefs().getInt("number", 0), 10);
        std::string error;
        EXPECT_TRUE(host.saveProgress(error)) << error;
    }
    AppConfig::shared().setSources({}, {});
    const fs::path data = dir / "data";
    for (const char* name :
         {"_._Ravel_brook_ScreenShot-320X180-7.png", "_._Ravel_brook_ScreenShot-320X180-8.png",
          "_._Ravel_brook_ScreenShot-180X320-9.png"}) {
        EXPECT_TRUE(fs::is_regular_file(data / name)) << name;
        EXPECT_TRUE(isPng(data / name)) << name;
    }
    EXPECT_FALSE(fs::exists(dir / "Ravel"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace rb
