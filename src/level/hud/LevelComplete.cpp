/*
 * Opening the screen records the win, writes the level name, replays the stored rating and then
 * rates this attempt. Both rating steps ask ActiveStar for stars, and those calls take turns
 * through _isAnimation: one star holds the flag while its sequence runs, the others poll until it
 * is released. A star asked for twice is harmless, as WinStarActive sets the same picture again.
 */
#include "level/hud/LevelComplete.h"

#include <algorithm>
#include <string>

#include "game/helpers.h"
#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/tween/tweens.h"
#include "platform/ui/ui_image.h"

void LevelComplete::reflect(rb::Fields& f) {
    f("_winStar", _winStar);
    f("_objectsStars", _objectsStars);
    f("_levelName", _levelName);
    f("_isAnimation", _isAnimation);
}

void LevelComplete::onEnabled() {
    const std::string s = sceneName();
    keys::levelWon(s).set(1);
    // Splits the name after its fifth character, so "Level12" reads "Level 12"; a name of five
    // characters or fewer is shown whole.
    if (rb::Text* label = _levelName.get())
        label->text = s.size() > 5 ? s.substr(0, 5) + " " + s.substr(5) : s;
    // The old rating is read before Stars can raise it. On a first win nothing is stored, and only
    // this attempt's stars are asked for.
    if (keys::levelStars(s).stored()) OldLevelStars();
    Stars();
}

void LevelComplete::OldLevelStars() {
    const int stored = keys::levelStars(sceneName()).get();
    // The cap keeps the index within three stars: a stored 4 still asks for 0, 1 and 2.
    for (int i = 0; i < std::min(stored, 3); ++i) ActiveStar(i);
}

void LevelComplete::Stars() {
    const std::string s = sceneName();
    const int restarted = keys::restartMark(s).get();
    ActiveStar(0);
    ActiveStar(1);
    int earned = 2;
    if (restarted == 0) {
        ActiveStar(2);
        earned = 3;
    }
    // A better rating (a four-star reward) is never lowered.
    const IntKey best = keys::levelStars(s);
    if (best.get() < earned) best.set(earned);
}

rb::Async LevelComplete::ActiveStar(int i) {
    while (_isAnimation) {
        co_await rb::WaitMs{100};
        // The screen went away with its scene: nothing is left to pop.
        if (destroyed() || gameObject().destroyed()) co_return;
    }
    _isAnimation = true;
    rb::Sequence pop = rb::Tweens::sequence();
    // Both callbacks hold a bare this, so the sequence is tied to this component.
    pop.linkTo(*this);
    pop.appendCallback([this, i] { WinStarActive(i); });
    rb::GameObject* slot =
        i >= 0 && i < static_cast<int>(_objectsStars.size()) ? _objectsStars[i].get() : nullptr;
    const rb::UIImage* image = slot ? slot->getComponent<rb::UIImage>() : nullptr;
    // A slot already showing _winStar gets no second punch, and its place in the hierarchy is left
    // alone.
    if (slot && image && !(image->shownPicture() == _winStar)) {
        // Out of its row, so that it pops above its neighbours.
        rb::Transform& t = slot->transform();
        rb::Transform* grandparent = t.parent() ? t.parent()->parent() : nullptr;
        if (grandparent) {
            t.setParent(grandparent, true);
            if (rb::Transform* stage = grandparent->child(3)) t.setParent(stage, true);
        }
        pop.append(rb::Tweens::punchScale(t, {1.2f, 1.2f, 1.2f}, 0.5f, 1, 1));
    }
    // Appended even when there was no slot or image to pop; otherwise the flag would stay set and
    // the waiting stars would poll on.
    pop.appendCallback([this] { _isAnimation = false; });
}

void LevelComplete::WinStarActive(int i) {
    if (i < 0 || i >= static_cast<int>(_objectsStars.size())) return;
    rb::GameObject* slot = _objectsStars[i].get();
    if (!slot) return;
    if (!slot->children().empty()) slot->children().front()->setActive(false);
    if (rb::UIImage* image = slot->getComponent<rb::UIImage>()) {
        image->overridePicture = _winStar;
        image->picture = _winStar;
    }
}
