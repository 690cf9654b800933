/*
 * Combines the act digit in the panel's name with the last digit of each button's name into a
 * level number, then renames the button to that level's scene and labels it.
 */
#include "level/hud/UpdateLevelButton.h"

#include <string>

#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/core/transform.h"
#include "platform/ui/text.h"

void UpdateLevelButton::reflect(rb::Fields& f) {
    f("Levels", Levels);
}

// The panel's name carries its act in the second-to-last place ("Act2 ");
// the buttons keep the first act's names and end in the digits 1 to 9, then 0.
void UpdateLevelButton::onCreated() {
    const std::string& panel = gameObject().name();
    if (panel.size() < 2) return;
    const char c = panel[panel.size() - 2];
    // The first act's buttons already carry the right names, so its panel is left as it is.
    if (c < '2') return;
    if (c > '9') {
        rb::runtime().log().warn("UpdateLevelButton: panel '" + panel +
                                 "' has no act digit before its last character");
        return;
    }
    // "Act2 " gives base 1, so buttons ending in 1 to 9 become levels 11 to 19.
    int base = c - '1';
    for (const auto& ref : Levels) {
        rb::GameObject* button = ref.get();
        if (!button || button->name().empty()) continue;
        const char d = button->name().back();
        if (d < '0' || d > '9') {
            rb::runtime().log().warn("UpdateLevelButton: button '" + button->name() +
                                     "' does not end in a digit");
            continue;
        }
        // The 0 button closes the ten: base 1 becomes 2 and the level 20. The raised base stays
        // for the buttons after it, so this one must be last in Levels.
        if (d < '1') base += 1;
        const int v = base * 10 + (d - '0');
        button->setName(scenes::level(v));
        const rb::Transform& t = button->transform();
        if (t.childCount() == 0) continue;
        if (rb::Text* label = t.child(t.childCount() - 1)->gameObject().getComponent<rb::Text>())
            label->text = std::to_string(v);
    }
}
