/*
 * Reads the shots left for one kind each frame and touches the texts and images only when
 * something differs from what was last drawn. The drawn values start at -1, so the first frame
 * with a GameManager sets the look.
 */
#include "level/hud/ShotButtonState.h"

#include <string>

#include "platform/core/fields.h"
#include "platform/core/runtime.h"

namespace {

const rb::Color kLit{1, 1, 1, 1};
const rb::Color kDimFace{0.55f, 0.55f, 0.6f, 1};
// The icon also turns partly transparent, while the dimmed face stays opaque.
const rb::Color kDimIcon{0.6f, 0.6f, 0.65f, 0.45f};

int shotsLeft(const GameManager& gm, PlayerController::TypeLine kind) {
    using T = PlayerController::TypeLine;
    switch (kind) {
        case T::Arrow:
            return gm.KnifeOfLevel;
        case T::Bomb:
            return gm.BombOfLevel;
        case T::Ballon:
            return gm.BaloonOfLevel;
        case T::Ultra:
            return gm.UltraOfLevel;
    }
    // Reached only by a value outside the four kinds, which then counts as having no shots.
    return 0;
}

}  // namespace

void ShotButtonState::reflect(rb::Fields& f) {
    f("kind", kind);
    f("face", face);
    f("icon", icon);
    f("count", count);
}

void ShotButtonState::onUpdate() {
    if (!gameManager_.get()) gameManager_ = rb::runtime().findObjectOfType<GameManager>();
    const GameManager* gm = gameManager_.get();
    if (!gm) return;
    const int left = shotsLeft(*gm, kind);
    if (kind == PlayerController::TypeLine::Ultra && left != shown_) {
        if (rb::Text* t = count.get()) t->text = std::to_string(left);
        shown_ = left;
    }
    // An int rather than a bool, so that -1 can stand for not drawn yet. Going from 3 shots to 2
    // leaves it at 0 and the colours untouched.
    const int empty = left <= 0 ? 1 : 0;
    if (empty == shownEmpty_) return;
    shownEmpty_ = empty;
    if (rb::UIImage* f = face.get()) f->setColor(empty ? kDimFace : kLit);
    if (rb::UIImage* i = icon.get()) i->setColor(empty ? kDimIcon : kLit);
}
