// `ravelbrook play` with nowhere to show the window says so and stops,
// instead of running invisibly offscreen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/play_window.h"

namespace rb {
namespace {

// Unsets a variable for the test's length and puts it back after.
class Unset {
public:
    explicit Unset(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) old_ = v;
        ::unsetenv(name);
    }
    ~Unset() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(NoDisplayTest, PlayExitsWithALineNamingDisplayAndXvfb) {
    const Unset display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
    ::testing::internal::CaptureStderr();
    const int status = runPlayWindow("", "");
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_NE(message.find("DISPLAY"), std::string::npos) << message;
    EXPECT_NE(message.find("scripts/play.sh"), std::string::npos) << message;
    EXPECT_NE(message.find("xvfb-run"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), message.size() - 1) << "one line: " << message;
}

}  // namespace
}  // namespace rb
