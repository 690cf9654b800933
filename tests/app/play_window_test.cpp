// The window's start-up on SDL's dummy video driver: the game is built and
// its first frame run on a worker while the renderer is made, then drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/play_window.h"

namespace rb {
namespace {

// Sets a variable for the test's length and puts the old value back after.
class Set {
public:
    Set(const char* name, const char* value) : name_(name) {
        if (const char* v = std::getenv(name)) old_ = v;
        ::setenv(name, value, 1);
    }
    ~Set() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PlayWindowTest, TheFirstFrameIsShownAndABadSceneIsNamed) {
    const Set video("SDL_VIDEODRIVER", "dummy"), audio("SDL_AUDIODRIVER", "dummy");
    const std::string data = ::testing::TempDir() + "play_window_test";
    std::filesystem::remove_all(data);
    struct Case {
        const char* scene;
        int status;
        const char* says;  // on standard output or error
    };
    const Case cases[] = {
        {"", 0, "first frame"}, {"Level11", 0, "first frame"}, {"NoSuchScene", 2, "NoSuchScene"}};
    for (const Case& c : cases) {
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const int status = runPlayWindow(c.scene, data, false, true);
        const std::string out = ::testing::internal::GetCapturedStdout();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status) << c.scene << ": " << err;
        EXPECT_NE((out + err).find(c.says), std::string::npos) << c.scene << ": " << out << err;
    }
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace rb
