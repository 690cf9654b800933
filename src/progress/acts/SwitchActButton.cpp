/*
 * Places the strip's content relative to a recorded resting x, so repeated switches do not add up.
 */
#include "progress/acts/SwitchActButton.h"

#include <string>

#include "platform/core/fields.h"
#include "platform/core/runtime.h"

void SwitchActButton::reflect(rb::Fields& f) {
    f("_centralsObject", _centralsObject);
    f("originalPos", originalPos);
    f.operation("SwitchAct", [this](int actNumber) { SwitchAct(actNumber); });
}

void SwitchActButton::onFirstFrame() {
    RecordOriginalPos();
}

void SwitchActButton::RecordOriginalPos() {
    // A non-zero value, wired or recorded earlier, is kept.
    if (originalPos == 0) originalPos = transform().localPosition().x;
}

void SwitchActButton::SwitchAct(int actNumber) {
    // A switch may come before the first frame, so the resting x is recorded here too, before the
    // move below changes it.
    RecordOriginalPos();
    const int count = static_cast<int>(_centralsObject.size());
    const rb::Transform* centre =
        actNumber >= 1 && actNumber <= count ? _centralsObject[actNumber - 1].get() : nullptr;
    if (!centre) {
        rb::runtime().log().write("SwitchActButton: no act " + std::to_string(actNumber) +
                                  " on the strip (it has " + std::to_string(count) + ")");
        return;
    }
    // With a resting x of 500 and a reference at 800, the content goes to -300; y and z become 0.
    transform().setLocalPosition({originalPos - centre->localPosition().x, 0, 0});
}
