#include "platform/core/async.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace rb {

namespace {
AsyncScheduler* currentAsync = nullptr;
}

std::shared_ptr<void> detail::keepAliveOf(Object& self) {
    // A component keeps its object too; the pair is held as one.
    struct Both {
        std::shared_ptr<Object> self, owner;
    };
    auto both = std::make_shared<Both>();
    both->self = self.weak_from_this().lock();
    if (auto* c = dynamic_cast<Component*>(&self))
        both->owner = c->gameObject().weak_from_this().lock();
    return both;
}

AsyncScheduler* AsyncScheduler::current() {
    return currentAsync;
}
void AsyncScheduler::setCurrent(AsyncScheduler* s) {
    currentAsync = s;
}

AsyncScheduler::~AsyncScheduler() {
    if (currentAsync == this) currentAsync = nullptr;
    // Steps still waiting never finish; their frames (and what they keep
    // alive) are released here.
    for (auto& t : timed_) t.handle.destroy();
    for (auto h : ready_) h.destroy();
    // So are steps waiting on a task that nothing will complete now.
    std::vector<Parked> parked = std::move(parked_);
    for (Parked& p : parked) {
        p.forget();
        p.handle.destroy();
    }
}

void AsyncScheduler::park(std::coroutine_handle<> h, std::function<void()> forget) {
    parked_.push_back({h, std::move(forget)});
}

void AsyncScheduler::unpark(std::coroutine_handle<> h) {
    std::erase_if(parked_, [h](const Parked& p) { return p.handle == h; });
}

void AsyncScheduler::waitMs(std::coroutine_handle<> h, std::int64_t ms) {
    timed_.push_back({now_ + std::max<std::int64_t>(ms, 0), seq_++, h});
}

void AsyncScheduler::resumeSoon(std::coroutine_handle<> h) {
    ready_.push_back(h);
}

void AsyncScheduler::resumeDue(std::int64_t nowMs) {
    now_ = nowMs;
    // Resumed steps may wait again; a new wait that is already due runs in the
    // next frame's pass, so one pass always ends.
    std::vector<Timed> due;
    std::erase_if(timed_, [&](Timed& t) {
        if (t.due > nowMs) return false;
        due.push_back(t);
        return true;
    });
    std::sort(due.begin(), due.end(), [](const Timed& a, const Timed& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    std::vector<std::coroutine_handle<>> ready;
    ready.swap(ready_);
    for (auto h : ready) h.resume();
    for (auto& t : due) t.handle.resume();
}

void WaitMs::await_suspend(std::coroutine_handle<> h) const {
    if (auto* s = AsyncScheduler::current())
        s->waitMs(h, ms);
    else
        h.resume();
}

void MainThreadQueue::post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(fn));
}

void MainThreadQueue::drain() {
    std::vector<std::function<void()>> run;
    {
        std::lock_guard lock(mutex_);
        run.swap(pending_);
    }
    for (auto& fn : run) fn();
}

}  // namespace rb
