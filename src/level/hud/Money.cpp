/*
 * Keeps the gold label current and turns a difference from the last shown balance into a popup.
 * Popups are copies of one template, and they queue on the shared sequence that onEnabled renews.
 */
#include "level/hud/Money.h"

#include <string>

#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/tween/tweens.h"
#include "platform/ui/ui_image.h"

void Money::reflect(rb::Fields& f) {
    f("textMoney", textMoney);
    f("_sellAnimation", _sellAnimation);
    f("sequence", sequence);
    f("money", money);
}

void Money::onEnabled() {
    // Taken before Refresh runs, so a change made while the display was off opens without a popup.
    money = keys::Gold.get();
    if (rb::GameObject* popup = _sellAnimation.get()) popup->setActive(false);
    Refresh();
    sequence = rb::Tweens::sequence();
}

void Money::onPhysicsStep() {
    Refresh();
}

// Any change plays a popup, gain or spend: it drops towards the bottom edge
// and fades out.
void Money::Refresh() {
    rb::Runtime& rt = rb::runtime();
    const int gold = keys::Gold.get();
    if (rb::Text* label = textMoney.get()) label->text = std::to_string(gold);
    if (money == gold) return;
    // Stored before the template check, so a display without a template does not meet the same
    // change again on the next step.
    money = gold;
    rb::GameObject* popupTemplate = _sellAnimation.get();
    if (!popupTemplate) return;
    rb::GameObject& popup = rt.instantiate(*popupTemplate, popupTemplate->transform().parent());
    popup.setActive(true);
    sequence.append(rb::Tweens::moveY(popup.transform(), -0.002f, 5));
    if (rb::UIImage* image = popup.getComponent<rb::UIImage>())
        sequence.join(rb::Tweens::fade(*image, 0, 1));
    // Holds a Ref, not a pointer, because the copy may already be gone when its turn in the queue
    // ends.
    sequence.appendCallback([copy = rb::Ref<rb::GameObject>(popup)] {
        if (rb::GameObject* o = copy.get()) rb::runtime().destroy(*o);
    });
}
