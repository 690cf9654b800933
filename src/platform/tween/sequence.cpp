#include "platform/tween/sequence.h"

#include <algorithm>

#include "platform/core/runtime.h"
#include "platform/tween/sequence_state.h"
#include "platform/tween/tween_system.h"

namespace rb {

namespace {

// Steps due within this much of the clock count as due: sums of frame times
// must not push a step one frame late.
constexpr double kEpsilon = 1e-6;

long long currentFrame() {
    return Runtime::exists() ? runtime().time().frameCount : 0;
}

void ensureRegistered(const std::shared_ptr<SequenceState>& s) {
    if (s->registered || !s->playing()) return;
    if (TweenSystem* system = TweenSystem::current()) system->add(s);
}

}  // namespace

// ---------------------------------------------------------------- the timeline

void SequenceState::add(std::optional<Tween> tween, std::function<void()> callback, bool joined) {
    if (killed_) return;
    Step s;
    s.start = joined ? lastStart_ : duration_;
    if (!joined) lastStart_ = s.start;
    duration_ = std::max(duration_, s.start + (tween ? tween->duration() : 0.0));
    s.tween = std::move(tween);
    s.callback = std::move(callback);
    steps_.push_back(std::move(s));
    if (finished_) {
        // Plays on from where it ended, from the next frame.
        finished_ = false;
        holdUntilFrame_ = currentFrame();
    }
}

void SequenceState::appendInterval(float seconds) {
    if (killed_ || !(seconds > 0)) return;
    lastStart_ = duration_;
    duration_ += seconds;
    if (finished_) {
        finished_ = false;
        holdUntilFrame_ = currentFrame();
    }
}

void SequenceState::advance(float dt) {
    if (!playing()) return;
    if (linked_ && !link_.get()) {
        killed_ = true;
        return;
    }
    elapsed_ += dt;
    // Steps start in timeline order; a callback may add steps or kill the
    // sequence, so they are found by index each time.
    for (size_t i = firstOpen_; i < steps_.size(); ++i) {
        if (steps_[i].done) continue;
        if (steps_[i].start > elapsed_ + kEpsilon) break;
        if (!steps_[i].tween) {
            steps_[i].done = true;
            // Held outside the list while it runs (it may add steps), then put
            // back for a restart.
            std::function<void()> fn;
            fn.swap(steps_[i].callback);
            if (fn) fn();
            steps_[i].callback.swap(fn);
            if (killed_) return;
            continue;
        }
        Step& s = steps_[i];
        Tween& t = *s.tween;
        const double local = elapsed_ - s.start;
        bool alive = true;
        if (!s.begun) {
            s.begun = true;
            alive = t.begin();
        }
        if (alive) alive = t.update(static_cast<float>(std::min(local, double(t.duration()))));
        // A tween whose target is gone is dropped; the timeline goes on.
        if (!alive || local >= t.duration() - kEpsilon) s.done = true;
    }
    while (firstOpen_ < steps_.size() && steps_[firstOpen_].done) ++firstOpen_;
    if (firstOpen_ == steps_.size() && elapsed_ >= duration_ - kEpsilon) {
        elapsed_ = duration_;
        finished_ = true;
        if (onComplete_) {
            const std::function<void()> fn = onComplete_;  // it may replace itself
            fn();
        }
    }
}

void SequenceState::rewind() {
    if (killed_) return;
    for (Step& s : steps_) s.begun = s.done = false;
    firstOpen_ = 0;
    elapsed_ = 0;
    finished_ = false;
    holdUntilFrame_ = currentFrame();
}

// ---------------------------------------------------------------- the handle

Sequence Sequence::create() {
    Sequence s;
    s.state_ = std::make_shared<SequenceState>();
    s.state_->holdUntilFrame_ = currentFrame();
    ensureRegistered(s.state_);
    return s;
}

Sequence& Sequence::append(const Tween& tween) {
    if (state_) {
        state_->add(tween, {}, false);
        ensureRegistered(state_);
    }
    return *this;
}

Sequence& Sequence::join(const Tween& tween) {
    if (state_) {
        state_->add(tween, {}, true);
        ensureRegistered(state_);
    }
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
    if (state_) {
        state_->add(std::nullopt, std::move(fn), false);
        ensureRegistered(state_);
    }
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    if (state_) {
        state_->appendInterval(seconds);
        ensureRegistered(state_);
    }
    return *this;
}

Sequence& Sequence::onComplete(std::function<void()> fn) {
    if (state_) state_->setOnComplete(std::move(fn));
    return *this;
}

Sequence& Sequence::linkTo(Object& owner) {
    if (state_) state_->linkTo(owner);
    return *this;
}

void Sequence::restart() {
    if (!state_) return;
    state_->rewind();
    ensureRegistered(state_);
}

void Sequence::kill() {
    if (state_) state_->kill();
}

bool Sequence::isPlaying() const {
    return state_ && state_->playing();
}
bool Sequence::isKilled() const {
    return state_ && state_->killed();
}
float Sequence::duration() const {
    return state_ ? static_cast<float>(state_->duration()) : 0;
}
float Sequence::elapsed() const {
    return state_ ? static_cast<float>(state_->elapsed()) : 0;
}

}  // namespace rb
