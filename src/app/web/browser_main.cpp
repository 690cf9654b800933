// The browser build's main(): the game's files are read back from the
// browser's storage, then the game starts and runs at the page's animation
// frames. main() returns at once; the page keeps the program alive.
#include <cstdlib>
#include <memory>
#include <string>

#include "app/web/browser_game.h"
#include "app/web/page_probe.h"
#include "platform/web/animation_frames.h"
#include "platform/web/browser_page.h"
#include "platform/web/lasting_files.h"

namespace {

// Where the store (and the analytics and debug logs) live: a folder kept in
// the browser's storage.
constexpr const char* kDataDir = "/data";

std::unique_ptr<rb::BrowserGame>& game() {
    static std::unique_ptr<rb::BrowserGame> g;
    return g;
}

void startGame(const std::string& storageError) {
    using rb::web::BrowserPage;
    const bool lasting = storageError.empty();
    if (!lasting)
        BrowserPage::notice("Progress is kept only until this page closes: " + storageError);
    std::string error;
    game() = rb::BrowserGame::start(kDataDir, lasting, {}, error);
    if (!game()) {
        BrowserPage::notice("Ravelbrook cannot start: " + error);
        return;
    }
    BrowserPage::answerQuestions(
        [](const std::string& question) { return rb::answerProbe(*game(), question); });
    rb::web::runOnAnimationFrames([] {
        if (game()->frame()) return true;
        // The game asked to quit: a page cannot close itself, so it says goodbye.
        game()->save();
        BrowserPage::goodbye();
        return false;
    });
}

}  // namespace

int main() {
    // Nothing is kept in a home folder in the browser: the pictures and sounds
    // are painted at each start rather than cached in memory beside themselves.
    unsetenv("HOME");
    unsetenv("XDG_CACHE_HOME");
    rb::web::LastingFiles::open(kDataDir, startGame);
    return 0;
}
