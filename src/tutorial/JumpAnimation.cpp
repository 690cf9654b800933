#include "tutorial/JumpAnimation.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tweens.h"

void JumpAnimation::onEnabled() {
    y_ = transform().position().y;
    started_ = true;
    startRoutine(Loop());
}

// Back at its base height, so that the next time it shows it bobs from there.
void JumpAnimation::onDisabled() {
    up_.kill();
    down_.kill();
    up_ = down_ = {};
    if (!started_) return;
    rb::Vec3 p = transform().position();
    p.y = y_;
    transform().setPosition(p);
    started_ = false;
}

rb::Routine JumpAnimation::Loop() {
    co_await rb::WaitSeconds{kFirstWait};
    // Two hops, each made once and replayed: a steady loop allocates nothing.
    const auto hop = [this](rb::Sequence& s, float to) {
        if (s.valid()) {
            s.restart();
            return;
        }
        s = rb::Tweens::moveY(transform(), to, kHopSeconds).setEase(rb::Ease::Flash).play();
        s.linkTo(gameObject());
    };
    for (;;) {
        hop(up_, y_ * kRise);
        co_await rb::WaitSeconds{kHopSeconds};
        hop(down_, y_);
        co_await rb::WaitSeconds{kHopSeconds};
    }
}
