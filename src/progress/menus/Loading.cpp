#include "progress/menus/Loading.h"

#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"

void Loading::reflect(rb::Fields& f) {
    f.operation("LoadScene", [this] { LoadScene(); });
}

void Loading::onEnabled() {
    invoke("LoadScene", 2);
    rb::runtime().log().write(keys::LevelLoad.get());
}

// A name that is no scene of the game leads back to a fresh main menu, not
// to a loading screen that never ends.
void Loading::LoadScene() {
    const std::string name = keys::LevelLoad.get();
    rb::Runtime& rt = rb::runtime();
    if (const int index = rt.buildList().indexOf(name); index >= 0) {
        rt.loadScene(index);
        return;
    }
    rt.log().write("Loading: no scene named '" + name + "'; back to the main menu");
    rt.loadScene(scenes::MainMenu);
}
