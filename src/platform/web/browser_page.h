#pragma once
// What the game tells the page it runs in, and what the page tells the game.
#include <functional>
#include <string>

namespace rb::web {

class BrowserPage {
public:
    // The first frame is on the screen: the page takes its loading card away
    // (and notes the time since the page began loading, which its tests read).
    static void firstFrameShown();
    // A line for the player under the game (storage unavailable, ...).
    static void notice(const std::string& text);
    // `hidden` runs when the page is hidden or left (a tab switched, the
    // phone locked, the tab closed): the last moment that is sure to come.
    static void onHidden(std::function<void()> hidden);
    // Browsers keep sound off until the player first touches the page: the
    // game's sound starts at the first touch, click or key, and is held while
    // the page is hidden.
    static void startSoundOnFirstTouch();
    // Canvas pixels (the game's screen) per page pixel: the device's pixel ratio.
    static float canvasPixelsPerPagePixel();
    // The game has ended (a page cannot close itself): the page says goodbye.
    static void goodbye();
    // The page's tests ask the game questions, a line each; `answer` replies
    // with a line of JSON.
    static void answerQuestions(std::function<std::string(const std::string&)> answer);
    // Offers the file at `path` to the player as a download named `name`,
    // then removes it.
    static bool offerDownload(const std::string& path, const std::string& name);
};

}  // namespace rb::web
