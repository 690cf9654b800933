/*
 * Holds the sequences being played and advances those that are ready from afterUpdates(). Each
 * sequence's registered flag mirrors its place in live_: add() sets it, and removal or the
 * system's destruction clears it, so a handle knows when to add the sequence again.
 */
#include "platform/tween/tween_system.h"

#include <algorithm>

#include "platform/core/runtime.h"
#include "platform/tween/sequence_state.h"

namespace rb {

namespace {
TweenSystem* currentSystem = nullptr;
}

TweenSystem::TweenSystem(Runtime& runtime) : runtime_(runtime) {
    runtime_.addSubsystem(this);
    currentSystem = this;
}

TweenSystem::~TweenSystem() {
    runtime_.removeSubsystem(this);
    // A system constructed later may have taken the slot, which must then stay.
    if (currentSystem == this) currentSystem = nullptr;
    for (const auto& s : live_) s->registered = false;
}

TweenSystem* TweenSystem::current() {
    return currentSystem;
}

void TweenSystem::add(std::shared_ptr<SequenceState> sequence) {
    sequence->registered = true;
    live_.push_back(std::move(sequence));
}

int TweenSystem::liveCount() const {
    return static_cast<int>(
        std::count_if(live_.begin(), live_.end(), [](const auto& s) { return s->playing(); }));
}

void TweenSystem::killAll() {
    // This only marks them; the next unpaused afterUpdates() removes them.
    for (const auto& s : live_) s->kill();
}

void TweenSystem::afterUpdates() {
    const Time& time = runtime_.time();
    if (time.timeScale <= 0) return;  // paused: nothing starts, nothing moves
    // Sequences made during this pass wait for the next frame anyway.
    const size_t count = live_.size();
    // Callbacks can grow live_ and move its storage, so the loop goes by index.
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<SequenceState> s = live_[i];  // callbacks may drop handles
        if (s->readyToRun(time.frameCount)) s->advance(time.frameTime);
    }
    // Removal waits until the loop is over, so indices stay valid and a sequence restarted by a
    // callback is kept.
    std::erase_if(live_, [](const std::shared_ptr<SequenceState>& s) {
        if (s->playing()) return false;
        s->registered = false;
        return true;
    });
}

}  // namespace rb
