#include "tutorial/HandAnimation.h"

#include "game/helpers.h"
#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/tween/tweens.h"

void HandAnimation::reflect(rb::Fields& f) {
    f("CirclePoints", CirclePoints);
}

void HandAnimation::onEnabled() {
    const std::string& scene = sceneName();
    if (scene == scenes::Level1) {
        startRoutine(CircleLoop());
    } else if (scene == scenes::Level3 || scene == scenes::Level7) {
        if (!tapping_) start_ = transform().localPosition();
        tapping_ = true;
        startRoutine(TapLoop());
    }
}

// A hidden hand stops where it was told to rest, so that showing it again
// starts the same loop from the same place.
void HandAnimation::onDisabled() {
    playing_.kill();
    playing_ = {};
    if (tapping_) transform().setLocalPosition(start_);
}

// Each cycle replays one sequence; it is built anew only when a point has
// moved, so that a steady loop allocates nothing.
rb::Routine HandAnimation::CircleLoop() {
    for (;;) {
        bool same = playing_.valid() && built_.size() == CirclePoints.size();
        for (size_t i = 0; same && i < CirclePoints.size(); ++i) {
            const rb::Transform* p = CirclePoints[i].get();
            same = p && p->position() == built_[i];
        }
        if (same) {
            playing_.restart();
        } else {
            playing_.kill();
            playing_ = rb::Tweens::sequence();
            built_.clear();
            for (const rb::Ref<rb::Transform>& point : CirclePoints) {
                const rb::Transform* p = point.get();
                built_.push_back(p ? p->position() : rb::Vec3{});
                if (p)
                    // One jump per point: a hop, not a glide.
                    playing_.append(rb::Tweens::move(transform(), p->position(), kSecondsPerPoint)
                                        .setEase(rb::Ease::Flash, 1));
            }
            playing_.linkTo(gameObject());
        }
        co_await rb::WaitPhysicsStep{};
        co_await rb::WaitSeconds{kSecondsPerPoint * static_cast<float>(CirclePoints.size())};
    }
}

// The tap moves in the parent's space, so a hand anchored to a window corner
// keeps tapping its button when the window changes shape.
rb::Routine HandAnimation::TapLoop() {
    for (;;) {
        if (playing_.valid()) {
            playing_.restart();
        } else {
            playing_ =
                rb::Tweens::sequence()
                    .append(rb::Tweens::localMove(transform(), start_ + kTapLift, kTapSeconds))
                    .append(rb::Tweens::localMove(transform(), start_, kTapSeconds));
            playing_.linkTo(gameObject());
        }
        co_await rb::WaitPhysicsStep{};
        co_await rb::WaitSeconds{2 * kTapSeconds};
    }
}
