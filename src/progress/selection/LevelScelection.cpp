/*
 * Wires the level buttons at the first frame, then routes each press through LoadLevel, which
 * weighs the saved hearts. The infinite mode takes another path: its scene goes into LevelLoad and
 * the loading screen replaces this object.
 */
#include "progress/selection/LevelScelection.h"

#include <vector>

#include "game/helpers.h"
#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/ui/button.h"
#include "progress/menus/MainMenu.h"
#include "progress/selection/LevelUnlock.h"

void LevelScelection::reflect(rb::Fields& f) {
    f("Loading", Loading);
    f.operation("InfiniteModeButton", [this] { InfiniteModeButton(); });
}

// Every level button below, in open grids or closed ones, starts its level.
void LevelScelection::onFirstFrame() {
    // A second run would add a second handler to each button, and one press would load twice.
    if (bound_) return;
    bound_ = true;
    std::vector<LevelUnlock*> levels;
    gameObject().getComponentsInChildren(levels, true);
    for (LevelUnlock* level : levels) {
        rb::Button* button = level->gameObject().getComponent<rb::Button>();
        if (!button) continue;
        // The handler outlives this loop, so it keeps references and checks both objects at press
        // time.
        button->onClick().add([self = rb::Ref<LevelScelection>(this),
                               pressed = rb::Ref<rb::GameObject>(&level->gameObject())] {
            LevelScelection* selection = self.get();
            rb::GameObject* button = pressed.get();
            if (selection && button) selection->LoadLevel(*button);
        });
    }
}

void LevelScelection::LoadLevel(rb::GameObject& level) {
    // Hearts are only checked here, not spent.
    if (keys::Health.get() > 0)
        rb::runtime().loadScene(level.name());
    else
        MainMenu::isNoHearts = true;
}

void LevelScelection::InfiniteModeButton() {
    // Stored first, so the target is in place when the loading screen turns on.
    keys::LevelLoad.set(scenes::InfiniteMode);
    setActive(Loading, true);
    gameObject().setActive(false);
}
