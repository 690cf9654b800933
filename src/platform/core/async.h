#pragma once
// Asynchronous steps: coroutines that wait in wall-clock milliseconds or for a
// task that something else completes. They resume on the main thread, go on
// while the game is paused, and are not cancelled when their object goes away.
//
//     Async InGameUI::Restart() {
//         ...
//         co_await WaitMs{500};
//         ...
//     }
//
// Calling the step starts it at once. Start a step that takes arguments as a
// statement of its own and await the result (`const Async s = step(f);
// co_await s;`): GCC 12 destroys the non-trivial temporaries of a co_await
// operand twice. A step that is a member of a component
// keeps that component (and its object) in memory until it finishes, so it
// never touches freed memory; once destroyed they read as missing through any
// Ref and changing them has no visible effect.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/core/object.h"

namespace rb {

class AsyncScheduler;

namespace detail {
// Keeps the owner of a member step alive: the object and its component.
std::shared_ptr<void> keepAliveOf(Object& self);
}  // namespace detail

// A one-shot signal that steps can await and anything can complete.
template <class T = bool>
class Task {
public:
    Task() : s_(std::make_shared<State>()) {}
    void complete(T value);
    bool done() const { return s_->value.has_value(); }
    const T& value() const { return *s_->value; }

    bool await_ready() const noexcept { return done(); }
    void await_suspend(std::coroutine_handle<> h) const;
    T await_resume() const { return *s_->value; }

private:
    struct State {
        std::optional<T> value;
        std::vector<std::coroutine_handle<>> waiters;
    };
    std::shared_ptr<State> s_;
};

class Async {
public:
    struct promise_type {
        std::shared_ptr<void> keepAlive;
        Task<bool> finished;

        promise_type() = default;
        template <class Self, class... Args>
        requires std::is_base_of_v<Object, std::remove_cvref_t<Self>>
        explicit promise_type(Self& self, Args&&...) : keepAlive(detail::keepAliveOf(self)) {}

        Async get_return_object() { return Async(finished); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() { finished.complete(true); }
        void unhandled_exception() noexcept {}
    };
    explicit Async(Task<bool> finished) : finished_(std::move(finished)) {}
    // Awaiting a step waits for it to finish.
    bool await_ready() const noexcept { return finished_.done(); }
    void await_suspend(std::coroutine_handle<> h) const { finished_.await_suspend(h); }
    void await_resume() const noexcept {}
    bool done() const { return finished_.done(); }

private:
    Task<bool> finished_;
};

// Waits this many wall-clock milliseconds.
struct WaitMs {
    std::int64_t ms;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// Where suspended steps wait. Continuations run in the frame's async phase.
class AsyncScheduler {
public:
    ~AsyncScheduler();
    void waitMs(std::coroutine_handle<> h, std::int64_t ms);
    void resumeSoon(std::coroutine_handle<> h);
    // A step waiting on a task. If nothing completes the task before the
    // scheduler goes (an SDK that dropped its callback at the end of a run),
    // `forget` takes it off the task and the step's frame is released.
    void park(std::coroutine_handle<> h, std::function<void()> forget);
    void unpark(std::coroutine_handle<> h);
    // Resumes every step whose wait is over, in order of due time.
    void resumeDue(std::int64_t nowMs);
    void setNow(std::int64_t nowMs) { now_ = nowMs; }
    size_t waitingCount() const { return timed_.size() + ready_.size(); }

    static AsyncScheduler* current();
    static void setCurrent(AsyncScheduler* s);

private:
    struct Timed {
        std::int64_t due;
        unsigned long long seq;
        std::coroutine_handle<> handle;
    };
    std::int64_t now_ = 0;
    unsigned long long seq_ = 0;
    struct Parked {
        std::coroutine_handle<> handle;
        std::function<void()> forget;
    };
    std::vector<Timed> timed_;
    std::vector<std::coroutine_handle<>> ready_;
    std::vector<Parked> parked_;
};

template <class T>
void Task<T>::await_suspend(std::coroutine_handle<> h) const {
    s_->waiters.push_back(h);
    if (auto* sched = AsyncScheduler::current()) {
        sched->park(h, [state = std::weak_ptr<State>(s_), h] {
            if (auto s = state.lock()) std::erase(s->waiters, h);
        });
    }
}

template <class T>
void Task<T>::complete(T value) {
    if (s_->value) return;
    s_->value = std::move(value);
    auto waiters = std::move(s_->waiters);
    s_->waiters.clear();
    for (auto h : waiters) {
        if (auto* sched = AsyncScheduler::current()) {
            sched->unpark(h);
            sched->resumeSoon(h);
        } else {
            h.resume();
        }
    }
}

// Hands work from other threads (SDK callbacks) to the main thread.
class MainThreadQueue {
public:
    void post(std::function<void()> fn);
    // Runs everything posted so far, on the calling (main) thread.
    void drain();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace rb
