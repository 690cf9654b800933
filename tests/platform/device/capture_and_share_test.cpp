// Screenshots stay plain files in their folder whatever name they are given;
// a shared text reaches the clipboard and the log on a desktop, and the
// phone's share sheet is built through its bridge in the order it expects.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/runtime.h"
#include "platform/device/app_config.h"
#include "platform/device/screen_capture.h"
#include "platform/device/share_intent.h"
#include "platform/device/share_sheet.h"
#include "platform/prefs/pref_store.h"

namespace rb::testing {
namespace {

// Each test gets a fresh Runtime, while the handlers, folder and clipboard it installs are set
// through static functions and would outlast it. The destructor therefore puts those back to empty
// after every test.
class CaptureAndShareTest : public ::testing::Test {
protected:
    CaptureAndShareTest() {
        RuntimeConfig config;
        config.prefs = &prefs;
        runtime = std::make_unique<Runtime>(config);
        runtime->log().echoToStderr = false;
    }
    ~CaptureAndShareTest() override {
        // The tests install lambdas that hold references to their own local variables. Those are
        // gone by the time this destructor runs, so the handlers are cleared here and not left for
        // a later test to call.
        ScreenCapture::setHandler(nullptr);
        ScreenCapture::setFolder({});
        ShareSheet::setHandler(nullptr);
        ShareSheet::setClipboard(nullptr);
        runtime.reset();
    }
    // Declared before the runtime, which is given its address. Members are destroyed in reverse
    // order, so the store outlives its user even without the explicit reset.
    PrefStore prefs;
    std::unique_ptr<Runtime> runtime;
};

TEST_F(CaptureAndShareTest, AScreenshotNameIsAPlainFileNameInItsFolder) {
    // Pairs of given and expected names. Separators and other special characters each become one
    // underscore, as does a leading dot, while later dots stay: "../../.ssh/x.png" turns into
    // "_._.._.ssh_x.png". An empty name falls back to a default one.
    const std::pair<const char*, const char*> names[] = {
        {"Ravelbrook_ScreenShot-1920X1080-7.png", "Ravelbrook_ScreenShot-1920X1080-7.png"},
        {"My Game (Demo).png", "My Game (Demo).png"},
        {"../../.ssh/x.png", "_._.._.ssh_x.png"},
        {"/etc/passwd", "_etc_passwd"},
        {".hidden.png", "_hidden.png"},
        {"a\\b:c*\n.png", "a_b_c__.png"},
        {"", "screenshot.png"},
    };
    for (const auto& [given, plain] : names) EXPECT_EQ(ScreenCapture::plainFileName(given), plain);

    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "rb_capture_test";
    // Clears what an earlier run may have left. The handler below only records its call, so the
    // directory found later must have been made by save().
    fs::remove_all(folder);
    std::vector<std::string> asked;
    ScreenCapture::setHandler([&](const std::string& path, int scale, std::string&) {
        asked.push_back(path + " x" + std::to_string(scale));
        return true;
    });
    // No folder: nothing is asked for, and the log says why.
    EXPECT_FALSE(ScreenCapture::save("a.png"));
    EXPECT_TRUE(
        runtime->log().contains("Screenshot a.png not saved: this run keeps no screenshots"));
    ScreenCapture::setFolder(folder.string());
    EXPECT_TRUE(ScreenCapture::save("../up/a.png"));
    // One entry in the list also proves that the refused save above did not reach the handler. The
    // name "../up/a.png" has become "_._up_a.png", and a save without a scale asks for 1.
    EXPECT_EQ(asked, (std::vector<std::string>{(folder / "_._up_a.png").string() + " x1"}));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(runtime->log().contains("Screenshot saved: " + (folder / "_._up_a.png").string()));
    // A handler reports failure by returning false and filling in the reason, which then ends the
    // log line.
    ScreenCapture::setHandler([](const std::string&, int, std::string& why) {
        why = "disk full";
        return false;
    });
    EXPECT_FALSE(ScreenCapture::save("b.png"));
    EXPECT_TRUE(runtime->log().contains("b.png not saved: disk full"));
    fs::remove_all(folder);
}

TEST_F(CaptureAndShareTest, ADesktopSharesThroughTheClipboardAndTheLog) {
    ShareSheet::share({"Share", "https://host/store/apps/details?id=x", "Share Via"});
    // With no clipboard set, the text goes to the log alone. The first "Share" is the log's label,
    // the second is the subject passed in.
    EXPECT_TRUE(runtime->log().contains("Share: Share: https://host/store/apps/details?id=x"));
    std::string clipboard;
    ShareSheet::setClipboard([&](const std::string& text) {
        clipboard = text;
        // Returning true reports a successful copy, and that changes the wording of the log line
        // checked below.
        return true;
    });
    ShareSheet::share({"Try it", "the link", "Share Via"});
    EXPECT_EQ(clipboard, "the link");
    EXPECT_TRUE(runtime->log().contains("Share (copied to the clipboard): Try it: the link"));
}

// Records the bridge calls as text.
class RecordingBridge final : public JavaBridge {
public:
    // The handles returned here are fixed and differ by origin: 1 for a new object, 2 for a static
    // call, 3 for the activity and 0 for a plain call. A recorded "#1" or "3." thus tells which
    // earlier result was passed on.
    Object newObject(std::string_view cls) override {
        calls.push_back("new " + std::string(cls));
        return 1;
    }
    std::string staticString(std::string_view, std::string_view field) override {
        calls.push_back("read " + std::string(field));
        // Echoes the field name in the value, so a later call shows which constant it was given.
        return "android.intent." + std::string(field);
    }
    Object call(Object target, std::string_view method, std::vector<Argument> args) override {
        calls.push_back(std::to_string(target) + "." + std::string(method) + "(" + text(args) +
                        ")");
        return 0;
    }
    Object callStatic(std::string_view, std::string_view method,
                      std::vector<Argument> args) override {
        calls.push_back("static " + std::string(method) + "(" + text(args) + ")");
        return 2;
    }
    Object currentActivity() override {
        calls.push_back("activity");
        return 3;
    }
    // Object handles are written as "#" and their number, to tell them from text arguments. Other
    // arguments are read as strings, and std::get would throw for a different alternative.
    static std::string text(const std::vector<Argument>& args) {
        std::string out;
        for (const Argument& a : args) {
            if (!out.empty()) out += ", ";
            out += std::holds_alternative<Object>(a) ? "#" + std::to_string(std::get<Object>(a))
                                                     : std::get<std::string>(a);
        }
        return out;
    }
    std::vector<std::string> calls;
};

TEST_F(CaptureAndShareTest, APhoneBuildsItsShareSheetStepByStep) {
    RecordingBridge bridge;
    ASSERT_TRUE(shareThroughIntent(bridge, {"My subject", "My body", "Share Via"}));
    // Comparing the whole list checks the order and also that no further call was made. The
    // activity is started with #2, the chooser, and not with #1, the bare intent.
    EXPECT_EQ(bridge.calls, (std::vector<std::string>{
                                "new android.content.Intent",
                                "read ACTION_SEND",
                                "1.setAction(android.intent.ACTION_SEND)",
                                "1.setType(text/plain)",
                                "read EXTRA_SUBJECT",
                                "1.putExtra(android.intent.EXTRA_SUBJECT, My subject)",
                                "read EXTRA_TEXT",
                                "1.putExtra(android.intent.EXTRA_TEXT, My body)",
                                "activity",
                                "static createChooser(#1, Share Via)",
                                "3.startActivity(#2)",
                            }));
}

TEST_F(CaptureAndShareTest, NumberSettingsKeepTheirKind) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "rb_number_settings";
    fs::create_directories(dir);
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before setSources is given its path.
    std::ofstream(dir / "config.json") << R"({"adsFillRate": 1, "adsLatencyMs": 0})";
    std::ofstream(dir / "user.json") << R"({"adsFillRate": 0.25, "adsLatencyMs": "slow"})";
    AppConfig& config = AppConfig::shared();
    config.setSources(dir.string(), (dir / "user.json").string());
    EXPECT_EQ(config.number("adsFillRate", 1), 0.25);
    // The user's "slow" is no number, so the asset's 0 is used. The result is 0 and not the
    // fallback 7, because a stored zero counts as a value.
    EXPECT_EQ(config.number("adsLatencyMs", 7), 0);
    EXPECT_TRUE(runtime->log().contains("setting 'adsLatencyMs' is not a numeric value"));
    EXPECT_EQ(config.number("absent", 3), 3);
    EXPECT_EQ(config.text("adsFillRate", "none"), "none");
    // The configuration is shared by the whole process and this fixture does not reset it, so the
    // test drops its sources before deleting their files.
    config.setSources({}, {});
    fs::remove_all(dir);
}

}  // namespace
}  // namespace rb::testing
