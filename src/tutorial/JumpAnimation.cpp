#include "tutorial/JumpAnimation.h"

#include "platform/core/transform.h"
#include "platform/tween/tweens.h"

void JumpAnimation::onEnabled() {
    y_ = transform().position().y;
    started_ = true;
    startRoutine(Loop());
}

// Back at its base height, so that the next time it shows it bobs from there.
void JumpAnimation::onDisabled() {
    playing_.kill();
    if (!started_) return;
    rb::Vec3 p = transform().position();
    p.y = y_;
    transform().setPosition(p);
    started_ = false;
}

rb::Routine JumpAnimation::Loop() {
    co_await rb::WaitSeconds{kFirstWait};
    for (;;) {
        playing_ =
            rb::Tweens::moveY(transform(), y_ * kRise, kHopSeconds).setEase(rb::Ease::Flash).play();
        co_await rb::WaitSeconds{kHopSeconds};
        playing_ = rb::Tweens::moveY(transform(), y_, kHopSeconds).setEase(rb::Ease::Flash).play();
        co_await rb::WaitSeconds{kHopSeconds};
    }
}
