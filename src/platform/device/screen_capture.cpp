/*
 * Turns a requested name into a file path inside the configured folder and has the installed
 * handler write the picture there. The handler and the folder live in one process-wide state, and
 * save() refuses until both are set. Each outcome goes to the runtime's log when a runtime exists,
 * failures as warnings.
 */
#include "platform/device/screen_capture.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/runtime.h"

namespace rb {

namespace {

struct State {
    ScreenCapture::Handler handler;
    std::string folder;
};

State& state() {
    static State s;
    return s;
}

void report(const std::string& line, bool problem) {
    if (!Runtime::exists()) return;
    if (problem)
        Runtime::current().log().warn(line);
    else
        Runtime::current().log().write(line);
}

bool plainCharacter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
           c == '_' || c == '-' || c == '.' || c == '(' || c == ')';
}

}  // namespace

void ScreenCapture::setHandler(Handler handler) {
    state().handler = std::move(handler);
}

void ScreenCapture::setFolder(std::string folder) {
    state().folder = std::move(folder);
}

const std::string& ScreenCapture::folder() {
    return state().folder;
}

std::string ScreenCapture::plainFileName(std::string_view name) {
    if (name.empty()) return "screenshot.png";
    std::string out;
    // Works byte by byte, so a two-byte UTF-8 letter turns into two underscores.
    for (const unsigned char c : name) out += plainCharacter(c) ? static_cast<char>(c) : '_';
    // Slashes are already gone by now; this also turns ".." into "_.", which no longer names the
    // parent folder.
    if (out.front() == '.') out.front() = '_';
    return out;
}

bool ScreenCapture::save(std::string_view fileName, int scale) {
    const std::string name = plainFileName(fileName);
    State& s = state();
    if (s.folder.empty() || !s.handler) {
        report("Screenshot " + name + " not saved: this run keeps no screenshots", true);
        return false;
    }
    std::error_code ec;
    // The error-code form does not throw when the folder cannot be made; the handler is tried
    // regardless, and its answer decides the result.
    std::filesystem::create_directories(s.folder, ec);
    const std::string path = (std::filesystem::path(s.folder) / name).string();
    std::string why;
    // A scale of 0 or below is passed on as 1.
    if (!s.handler(path, scale < 1 ? 1 : scale, why)) {
        report("Screenshot " + path + " not saved: " + why, true);
        return false;
    }
    report("Screenshot saved: " + path, false);
    return true;
}

std::string ScreenCapture::picturesFolder() {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The variable is taken as given, while the guess under HOME must be an existing directory.
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg) return xdg;
    if (const char* home = std::getenv("HOME"); home && *home) {
        const fs::path pictures = fs::path(home) / "Pictures";
        if (fs::is_directory(pictures, ec)) return pictures.string();
    }
    return {};
}

}  // namespace rb
