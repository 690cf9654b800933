/*
 * Fills one node's slots from two saved totals: Star, all stars earned, and Use_Star, those
 * already placed. Each physics step redraws the placed stars through UseStars(false), while a
 * press calls UseStars(true), which raises Use_Star to Star and pops the new ones in
 * StarAnimation. The saved keys are shared by all nodes, and isActive keeps the redraw out of a
 * running animation.
 */
#include "progress/selection/MetaLevelst.h"

#include <algorithm>

#include "game/helpers.h"
#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/game_object.h"
#include "platform/tween/tweens.h"

namespace {
constexpr int kSlotsPerNode = 3;  // node n starts at star 3n - 2
}

void MetaLevelst::reflect(rb::Fields& f) {
    f("_useStarsButton", _useStarsButton);
    f("_oneLevelNumber", _oneLevelNumber);
    f("_openStar", _openStar);
    f("_stars", _stars);
    f("isActive", isActive);
}

void MetaLevelst::onCreated() {
    isActive = true;
    rb::Button* button = _useStarsButton.get();
    if (!button) return;
    button->onClick().add([self = rb::Ref<MetaLevelst>(this)] {
        if (MetaLevelst* node = self.get()) node->UseStars(true);
    });
}

// Closed mid-animation, the routine is gone: the node must not stay frozen.
void MetaLevelst::onDisabled() {
    // Use_Star was already raised by the press, so the next physics step places the stars the
    // animation did not reach.
    if (isActive) return;
    isActive = true;
    pop_.kill();
    for (const auto& slot : _stars)
        if (rb::UIImage* image = slot.get()) image->transform().setLocalScale({1, 1, 1});
}

void MetaLevelst::onPhysicsStep() {
    if (rb::Button* button = _useStarsButton.get())
        button->gameObject().setActive(keys::Use_Star.get() < keys::Star.get());
    // During the pop Use_Star already equals Star, so a redraw would show the new stars too early.
    if (isActive) UseStars(false);
}

MetaLevelst::Latest MetaLevelst::LatestLevel() {
    // With levels 1 to 4 rated and 5 not, n stops at 5 and the result is level 4 with its stars.
    for (int n = 2; n <= scenes::kLevelCount; ++n) {
        if (keys::levelStars(scenes::level(n)).get() != 0) continue;
        const int latest = n - 1;
        return {latest, keys::levelStars(scenes::level(latest)).get()};
    }
    return {};
}

// The argument is ignored; the total is the cached one.
int MetaLevelst::SumStars(int) {
    return keys::Star.get();
}

void MetaLevelst::Place(int slot) {
    if (slot < 0 || slot >= Slots()) return;
    if (rb::UIImage* image = _stars[slot].get()) image->picture = _openStar;
}

void MetaLevelst::UseStars(bool isNewStars) {
    const int first = kSlotsPerNode * _oneLevelNumber - kSlotsPerNode;  // stars before this node
    const Latest latest = LatestLevel();
    if (!isNewStars) {
        if (latest.level != keys::LastLevelNumber.get()) {
            keys::LastLevelNumber.set(latest.level);
            // With 9 stars, 2 of them from the new latest level, Use_Star becomes 7 and the button
            // appears because 7 < 9.
            keys::Use_Star.set(keys::Star.get() - latest.newStars);
        }
        // Node 2 has first = 3, so 5 placed stars fill 2 slots. A node not reached yet gets a
        // negative count and the loop does nothing.
        const int placed = std::min(keys::Use_Star.get() - first, Slots());
        for (int i = 0; i < placed; ++i) Place(i);
        return;
    }
    keys::Use_Star.set(keys::Star.get());
    if (latest.level != 0) keys::LastLevelNumber.set(latest.level);
    const int open = std::min(Slots(), keys::Star.get() - first);
    // Node 2 with 6 stars, 1 of them new, has open = 3: slots 0 and 1 fill at once and slot 2
    // pops.
    for (int i = 0; i < open - latest.newStars; ++i) Place(i);
    startRoutine(StarAnimation(open, latest.newStars));
}

rb::Routine MetaLevelst::StarAnimation(int openStars, int newStars) {
    isActive = false;
    for (int i = std::max(0, openStars - newStars); i < openStars; ++i) {
        rb::UIImage* image = i < Slots() ? _stars[i].get() : nullptr;
        if (!image) continue;
        pop_ =
            rb::Tweens::scale(image->transform(), {0, 0, 0}, 0.1f).setEase(rb::Ease::Flash).play();
        // Longer than the 0.1 shrink, so the picture changes while the slot is at zero size.
        co_await rb::WaitSeconds{0.2f};
        Place(i);
        // Fetched again because the image may have gone during the wait.
        if ((image = _stars[i].get()))
            pop_ = rb::Tweens::scale(image->transform(), {1, 1, 1}, 0.03f)
                       .setEase(rb::Ease::Flash)
                       .play();
    }
    isActive = true;
}
