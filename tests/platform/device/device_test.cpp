// Links reach the system only as web addresses; settings come from the
// configuration asset, a user file overriding single values.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/runtime.h"
#include "platform/device/app_config.h"
#include "platform/device/link_opener.h"
#include "platform/prefs/pref_store.h"

namespace rb::testing {
namespace {

// Gives each test its own directory for settings files and a link handler that records addresses
// and opens nothing. The destructor undoes the process-wide parts, the handler and the shared
// configuration's sources, before it removes the directory.
class DeviceTest : public ::testing::Test {
protected:
    DeviceTest() {
        // The running test's name is part of the path, so two tests of this fixture do not write
        // into the same directory.
        dir = std::filesystem::temp_directory_path() /
              ("rb_device_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir);
        RuntimeConfig config;
        config.prefs = &prefs;
        runtime = std::make_unique<Runtime>(config);
        runtime->log().echoToStderr = false;
        // The handler captures this fixture, which is why the destructor has to clear it.
        LinkOpener::setHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~DeviceTest() override {
        LinkOpener::setHandler(nullptr);
        AppConfig::shared().setSources({}, {});
        runtime.reset();
        std::filesystem::remove_all(dir);
    }
    std::string file(const std::string& name, const std::string& text) {
        // The temporary stream closes the file at the end of this statement, so the path returned
        // names a complete file. A second call with the same name replaces the content.
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }

    std::filesystem::path dir;
    PrefStore prefs;
    std::unique_ptr<Runtime> runtime;
    std::vector<std::string> opened;
};

TEST_F(DeviceTest, OnlyWebAddressesReachTheSystem) {
    const char* refused[] = {"file:///etc/passwd", "/usr/bin/xterm",          "javascript:alert(1)",
                             "https://host/a b",   "https://host/\n--option", ""};
    for (const char* url : refused) EXPECT_FALSE(LinkOpener::open(url)) << url;
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(LinkOpener::open("https://play.google.com/store/apps/dev?id=X&hl=en"));
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://play.google.com/store/apps/dev?id=X&hl=en"}));
    EXPECT_TRUE(runtime->log().contains("Opening link: https://play.google.com/"));
    EXPECT_TRUE(runtime->log().contains("Link refused, not a web address: file:///etc/passwd"));
}

TEST_F(DeviceTest, QueryValuesAndHostsAreMadeSafe) {
    EXPECT_EQ(LinkOpener::queryValue("Ravelbrook Games"), "Ravelbrook%20Games");
    // Left as they are, "&" and "=" could add a parameter to the link and "#" would cut the query
    // off.
    EXPECT_EQ(LinkOpener::queryValue("a&hl=de#x"), "a%26hl%3Dde%23x");
    EXPECT_EQ(LinkOpener::queryValue("A-z_0.9~"), "A-z_0.9~");
    EXPECT_TRUE(LinkOpener::plainHost("play.google.com"));
    EXPECT_FALSE(LinkOpener::plainHost("evil.com/path?"));
    EXPECT_FALSE(LinkOpener::plainHost("user@host"));
    EXPECT_FALSE(LinkOpener::plainHost(""));
}

TEST_F(DeviceTest, AUserFileOverridesSingleSettingsAndBadOnesAreSkipped) {
    file("config.json", R"({"storeHost": "play.google.com", "developerId": "Maker"})");
    // One value is good and one has the wrong type: the number 5 is skipped with a log line, and
    // the asset's host stays in force.
    const std::string user = file("user.json", R"({"developerId": "Someone", "storeHost": 5})");
    AppConfig& config = AppConfig::shared();
    config.setSources(dir.string(), user);
    EXPECT_EQ(config.text("developerId"), "Someone");
    EXPECT_EQ(config.text("storeHost"), "play.google.com");
    EXPECT_TRUE(runtime->log().contains("setting 'storeHost' is not a text"));
    EXPECT_EQ(config.text("packageId", "none"), "none");
    // A damaged user file leaves the asset's settings.
    config.setSources(dir.string(), file("bad.json", "{ not json"));
    // This also shows that setSources replaces what was loaded before: "Someone" from the earlier
    // user file is gone.
    EXPECT_EQ(config.text("developerId"), "Maker");
    EXPECT_TRUE(runtime->log().contains("bad.json: not a JSON object"));
    // No user file at all is no error.
    config.setSources(dir.string(), (dir / "absent.json").string());
    EXPECT_EQ(config.text("developerId"), "Maker");
}

}  // namespace
}  // namespace rb::testing
