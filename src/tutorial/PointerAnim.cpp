/*
 * Slides a hint along one local axis in three scenes and leaves it still elsewhere. Enabling
 * records the resting position and picks axis and phase; the loop then replays one tween sequence
 * until disabling kills it and restores that position.
 */
#include "tutorial/PointerAnim.h"

#include "game/helpers.h"
#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/transform.h"
#include "platform/tween/tweens.h"

void PointerAnim::reflect(rb::Fields& f) {
    f("isOne", isOne);
}

void PointerAnim::onEnabled() {
    // Read before the loop starts, which derives both of its end points from it.
    start_ = transform().localPosition();
    const std::string& scene = sceneName();
    if (scene == scenes::Level1)
        startRoutine(Loop(false, true));
    else if (scene == scenes::Level7)
        startRoutine(Loop(true, isOne));
    else if (scene == scenes::Level18)
        startRoutine(Loop(false, isOne));
    else
        return;
    started_ = true;
}

// Back where it started, so that the next time it shows it starts from there.
void PointerAnim::onDisabled() {
    playing_.kill();
    playing_ = {};
    if (started_) transform().setLocalPosition(start_);
    started_ = false;
}

rb::Routine PointerAnim::Loop(bool alongX, bool outFirst) {
    rb::Transform& t = transform();
    const float home = alongX ? start_.x : start_.y;
    const float out = home + kReach;
    const auto to = [&t, alongX](float v) {
        return (alongX ? rb::Tweens::localMoveX(t, v, kMoveSeconds)
                       : rb::Tweens::localMoveY(t, v, kMoveSeconds))
            .setEase(rb::Ease::Linear);
    };
    for (;;) {
        // One sequence, replayed each cycle: a steady loop allocates nothing.
        if (playing_.valid()) {
            playing_.restart();
        } else {
            // With outFirst false the first leg targets home, where the pointer already is, so the
            // first cycle begins with a 0.4 s rest.
            playing_ = rb::Tweens::sequence()
                           .append(to(outFirst ? out : home))
                           .append(to(outFirst ? home : out));
            playing_.linkTo(gameObject());
        }
        co_await rb::WaitPhysicsStep{};
        // Both legs take 0.8 s together, so the restart doesn't cut the second short.
        co_await rb::WaitSeconds{2 * kMoveSeconds};
    }
}
