#include "progress/selection/ComingSoonLevel.h"

#include "game/helpers.h"
#include "platform/core/fields.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "progress/built_levels.h"
#include "progress/selection/LevelUnlock.h"

void ComingSoonLevel::reflect(rb::Fields& f) {
    f("_badge", _badge);
}

// After the act panel has named the button after its level.
void ComingSoonLevel::onFirstFrame() {
    soon_ = !levelIsBuilt(levelNumberOf(gameObject().name()));
    setActive(_badge, soon_);
    Show();
}

// The act lock may open the button later in the visit; it stays a card.
void ComingSoonLevel::onUpdate() {
    Show();
}

void ComingSoonLevel::Show() {
    if (!soon_) return;
    if (rb::Button* button = gameObject().getComponent<rb::Button>()) button->interactable = false;
    if (const LevelUnlock* lock = gameObject().getComponent<LevelUnlock>()) {
        setActive(lock->lockImage, false);
        setActive(lock->_stars, false);
    }
    // Its number still says where it will be.
    const rb::Transform& t = transform();
    if (t.childCount() > 0)
        if (rb::GameObject& name = t.child(t.childCount() - 1)->gameObject(); name.name() == "Name")
            name.setActive(true);
}
