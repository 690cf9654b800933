/*
 * Runs coroutines for game objects. start runs a routine to its first suspension; an awaited wait
 * then finds the current scheduler, looks up the state by its handle and puts it on a list. The
 * resume calls serve those lists, and resume forgets a routine once it is done or stopped. all_
 * holds the live states, and stopping only sets a flag, so wait lists may hold stopped states
 * until they are next served.
 */
#include "platform/core/routine.h"

#include <algorithm>

namespace rb {

namespace {
RoutineScheduler* currentScheduler = nullptr;
}

RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

RoutineScheduler* RoutineScheduler::current() {
    return currentScheduler;
}
void RoutineScheduler::setCurrent(RoutineScheduler* s) {
    currentScheduler = s;
}

RoutineScheduler::~RoutineScheduler() {
    if (currentScheduler == this) currentScheduler = nullptr;
    for (auto& s : all_) s->stopped = true;
    // Frames are destroyed with their states.
}

void RoutineScheduler::start(Routine routine, GameObject& owner) {
    auto s = routine.state();
    if (!s || !s->handle) return;
    s->owner = &owner;
    all_.push_back(s);
    // Runs at once, before start returns; a routine that finishes without waiting is already
    // forgotten by then.
    resume(s);
}

void RoutineScheduler::stopAll(const GameObject& owner) {
    for (auto& s : all_)
        if (s->owner == &owner) s->stopped = true;
    // States still on a wait list are dropped when that list is next served;
    // a running routine is dropped once it suspends.
    std::erase_if(all_, [](const auto& s) {
        // A routine that stops its own owner is still executing here. It stays in all_ until it
        // suspends, when resume sees the flag and forgets it.
        if (!s->stopped || s->running) return false;
        return true;
    });
}

std::shared_ptr<RoutineState> RoutineScheduler::stateOf(std::coroutine_handle<> h) const {
    // Searches from the newest routine back. A handle that is not in all_ gives null, and the wait
    // calls then add nothing.
    for (auto it = all_.rbegin(); it != all_.rend(); ++it)
        if ((*it)->handle == h) return *it;
    return nullptr;
}

void RoutineScheduler::resume(const std::shared_ptr<RoutineState>& s) {
    if (s->stopped || !s->handle) return;
    s->running = true;
    s->handle.resume();
    s->running = false;
    if (s->stopped || s->handle.done()) forget(s);
}

void RoutineScheduler::forget(const std::shared_ptr<RoutineState>& s) {
    s->stopped = true;
    // s must not refer to an element of all_, because erase moves those elements while comparing
    // with it. The callers pass a pointer held elsewhere.
    std::erase(all_, s);
}

void RoutineScheduler::waitSeconds(std::coroutine_handle<> h, float seconds) {
    // seq_ records the order of the waits, which settles ties between equal due times.
    if (auto s = stateOf(h)) timed_.push_back({gameTime_ + seconds, seq_++, std::move(s)});
}
void RoutineScheduler::waitEndOfFrame(std::coroutine_handle<> h) {
    if (auto s = stateOf(h)) endOfFrame_.push_back(std::move(s));
}
void RoutineScheduler::waitPhysicsStep(std::coroutine_handle<> h) {
    if (auto s = stateOf(h)) physicsStep_.push_back(std::move(s));
}
void RoutineScheduler::waitUntil(std::coroutine_handle<> h, std::function<bool()> condition) {
    if (auto s = stateOf(h)) until_.push_back({std::move(condition), std::move(s)});
}

void RoutineScheduler::resumeTimed(double gameTime) {
    gameTime_ = gameTime;
    // Working lists are members so that a steady frame allocates nothing.
    std::vector<Timed> due;
    due.swap(dueScratch_);
    std::erase_if(timed_, [&](Timed& t) {
        if (t.state->stopped) return true;
        // The small allowance absorbs rounding: a wait due at 2.0 is resumed at 1.9999999999
        // rather than a call later.
        if (t.due > gameTime + 1e-9) return false;
        due.push_back(std::move(t));
        return true;
    });
    std::sort(due.begin(), due.end(), [](const Timed& a, const Timed& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    // A resumed routine may add a new wait to timed_, which is no longer being walked. Even a wait
    // of zero seconds is left for the next call.
    for (auto& t : due) resume(t.state);
    due.clear();
    due.swap(dueScratch_);

    std::vector<Until> waiting;
    waiting.swap(untilScratch_);
    // Taken after the timed routines ran, so a condition they have just begun to wait for is
    // tested in this same call. One added during the loop below waits for the next.
    waiting.swap(until_);
    for (auto& u : waiting) {
        if (u.state->stopped) continue;
        if (u.condition())
            resume(u.state);
        else
            until_.push_back(std::move(u));
    }
    waiting.clear();
    waiting.swap(untilScratch_);
}

// The waiting list trades places with its scratch list, so that both keep
// their room and a routine that waits each cycle allocates nothing.
void RoutineScheduler::resumeAll(std::vector<std::shared_ptr<RoutineState>>& waiting,
                                 std::vector<std::shared_ptr<RoutineState>>& scratch) {
    std::vector<std::shared_ptr<RoutineState>> due;
    due.swap(scratch);
    // waiting is now the empty scratch list, so a routine that waits again is not served twice in
    // one call.
    due.swap(waiting);
    for (auto& s : due) resume(s);
    due.clear();
    due.swap(scratch);
}

void RoutineScheduler::resumeAfterPhysicsStep() {
    resumeAll(physicsStep_, physicsStepScratch_);
}

void RoutineScheduler::resumeEndOfFrame() {
    resumeAll(endOfFrame_, endOfFrameScratch_);
}

void WaitSeconds::await_suspend(std::coroutine_handle<> h) const {
    // Without a current scheduler the coroutine stays suspended and is on no list to be resumed
    // from; the other waits do the same.
    if (auto* s = RoutineScheduler::current()) s->waitSeconds(h, seconds);
}
void WaitEndOfFrame::await_suspend(std::coroutine_handle<> h) const {
    if (auto* s = RoutineScheduler::current()) s->waitEndOfFrame(h);
}
void WaitPhysicsStep::await_suspend(std::coroutine_handle<> h) const {
    if (auto* s = RoutineScheduler::current()) s->waitPhysicsStep(h);
}
void WaitUntil::await_suspend(std::coroutine_handle<> h) const {
    if (auto* s = RoutineScheduler::current()) s->waitUntil(h, condition);
}

}  // namespace rb
