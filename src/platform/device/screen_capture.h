#pragma once
// The engine's screen capture: saves what the screen shows as a PNG file
// that is given by name only. Files go to the screenshot folder the app sets
// (the user's pictures folder in the window, the data folder otherwise); the
// name is made a plain file name first, so it can never reach another folder.
// How a frame is captured is the app's (the window, or an offscreen frame).
#include <functional>
#include <string>
#include <string_view>

namespace rb {

class ScreenCapture {
public:
    // Saves the screen to `path`, scaled by `scale`; false with why not.
    using Handler = std::function<bool(const std::string& path, int scale, std::string& why)>;

    static void setHandler(Handler handler);
    // Empty: screenshots are not kept.
    static void setFolder(std::string folder);
    static const std::string& folder();

    // Letters, digits, ' ', '_', '-', '.', '(' and ')' stay, anything else
    // becomes '_', and so does a leading '.'; an empty name is "screenshot.png".
    static std::string plainFileName(std::string_view name);

    // Asks for the screen to be saved under `fileName` in the folder; the
    // outcome is written to the debug log. False when it was not saved.
    static bool save(std::string_view fileName, int scale = 1);

    // Where a screenshot folder is looked for: $XDG_PICTURES_DIR, else
    // ~/Pictures when it exists; empty when neither does.
    static std::string picturesFolder();
};

}  // namespace rb
