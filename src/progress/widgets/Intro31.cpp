/*
 * Shows the overlay opaque on enabling, waits for a tap, then lowers the opacity x after each
 * update until the object is switched off.
 */
#include "progress/widgets/Intro31.h"

#include <algorithm>

#include "platform/core/fields.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"

void Intro31::reflect(rb::Fields& f) {
    f("FadeImage", FadeImage);
    f("x", x);
    f("fade", fade);
    f("Once", Once);
}

void Intro31::onCreated() {
    x = 1;
}

void Intro31::onEnabled() {
    fade = false;
    if (Once) return;
    if (rb::UIImage* image = FadeImage.get()) image->setColor({1, 1, 1, 1});
}

void Intro31::onTapped() {
    fade = true;
}

// Each frame the opacity loses the frame time's share of what is left.
void Intro31::onAfterUpdate() {
    if (!fade || Once) return;
    // A frame over one second would otherwise push x below 0.
    const float t = std::clamp(rb::deltaTime(), 0.0f, 1.0f);
    x += (0 - x) * t;
    if (rb::UIImage* image = FadeImage.get()) image->setColor({1, 1, 1, x});
    // x only nears 0 and would not reach it in small steps, so the fade ends here.
    if (x < 0.1f) {
        gameObject().setActive(false);
        Once = true;
    }
}
