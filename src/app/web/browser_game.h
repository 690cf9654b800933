#pragma once
// The game in a browser page: the canvas as its window, the page's touches,
// sound that starts at the first touch, progress kept in the browser's
// storage, and a frame at each of the browser's animation frames. The
// browser build's counterpart of the desktop window (app/play_window.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "platform/input/input_event.h"

namespace rb {

class SdlWindow;
class SdlRenderer;
class SdlAudio;

class BrowserGame {
public:
    // Opens the canvas and loads `scene`; null, with why, when it cannot.
    // `dataDir` holds the store; it outlives the page when `lasting`.
    static std::unique_ptr<BrowserGame> start(const std::string& dataDir, bool lasting,
                                              const std::string& scene, std::string& error);
    ~BrowserGame();
    BrowserGame(const BrowserGame&) = delete;
    BrowserGame& operator=(const BrowserGame&) = delete;

    // One animation frame; false once the game has asked to quit.
    bool frame();
    // Everything written so far goes to the store file and on to the browser's storage.
    void save();

    GameHost& host() { return *host_; }
    bool lasting() const { return lasting_; }

private:
    BrowserGame() = default;
    void keepWhatWasSaved();

    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<GameHost> host_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlAudio> audio_;
    std::vector<std::string> captures_;
    std::vector<InputEvent> events_;
    double lastMs_ = -1;
    bool firstFrameShown_ = false;
    bool lasting_ = false;
    std::uint64_t savedCount_ = 0;
};

}  // namespace rb
