/*
 * Passes calls between the game and the page's script. Calls to the page go straight to the
 * script's functions. For calls from the page, the game leaves a callback in a function's static
 * variable, and the exported C functions run it. Each setter replaces the callback before it.
 */
#include "platform/web/browser_page.h"

#include <emscripten.h>

#include <utility>

// The page's side: browser_page.js.
extern "C" {
void rb_page_first_frame();
void rb_page_notice(const char* text);
void rb_page_goodbye();
void rb_page_watch_hidden();
void rb_page_sound_on_touch();
double rb_page_pixel_ratio();
int rb_page_download(const char* path, const char* name);
}

namespace rb::web {
namespace {

std::function<void()>& hiddenCall() {
    static std::function<void()> hidden;
    return hidden;
}

std::function<std::string(const std::string&)>& answerCall() {
    static std::function<std::string(const std::string&)> answer;
    return answer;
}

}  // namespace
}  // namespace rb::web

// Exported under its C name for the page to call; does nothing while no callback is set.
extern "C" EMSCRIPTEN_KEEPALIVE void rb_page_hidden() {
    if (rb::web::hiddenCall()) rb::web::hiddenCall()();
}

// The page's tests call this through Module.ccall("rb_probe", ...).
extern "C" EMSCRIPTEN_KEEPALIVE const char* rb_probe(const char* question) {
    // Static so that the returned pointer outlives the call. The next question overwrites it, so
    // the caller has to copy the text first.
    static std::string answer;
    answer = rb::web::answerCall() ? rb::web::answerCall()(question ? question : "")
                                   : std::string(R"({"error": "the game has not started"})");
    return answer.c_str();
}

namespace rb::web {

void BrowserPage::firstFrameShown() {
    rb_page_first_frame();
}

void BrowserPage::notice(const std::string& text) {
    rb_page_notice(text.c_str());
}

void BrowserPage::goodbye() {
    rb_page_goodbye();
}

void BrowserPage::onHidden(std::function<void()> hidden) {
    static bool watching = false;
    hiddenCall() = std::move(hidden);
    // The page is asked to watch only once, at the first callback that is not empty; later ones
    // just take its place.
    if (watching || !hiddenCall()) return;
    watching = true;
    rb_page_watch_hidden();
}

void BrowserPage::answerQuestions(std::function<std::string(const std::string&)> answer) {
    answerCall() = std::move(answer);
}

void BrowserPage::startSoundOnFirstTouch() {
    rb_page_sound_on_touch();
}

float BrowserPage::canvasPixelsPerPagePixel() {
    return static_cast<float>(rb_page_pixel_ratio());
}

bool BrowserPage::offerDownload(const std::string& path, const std::string& name) {
    return rb_page_download(path.c_str(), name.c_str()) != 0;
}

}  // namespace rb::web
