#pragma once
// Timed routines: coroutines that wait in game time.
//
//     Routine Hint(Collision2D c) {
//         body->velocity = ...;
//         co_await WaitEndOfFrame{};
//         co_await WaitPhysicsStep{};
//         ...
//     }
//     startRoutine(Hint(c));   // runs at once up to its first wait
//
// A routine belongs to the object of the behaviour that started it and stops
// (its frame is destroyed, never resumed) when that object is deactivated or
// destroyed. Waits in game time freeze with the time scale at 0.
#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

namespace rb {

class GameObject;
class RoutineScheduler;

struct RoutineState {
    std::coroutine_handle<> handle;
    GameObject* owner = nullptr;
    bool stopped = false;
    bool running = false;
    ~RoutineState();
};

class Routine {
public:
    struct promise_type {
        // The state owns the frame, so the frame must not own the state.
        Routine get_return_object() {
            auto state = std::make_shared<RoutineState>();
            state->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Routine(std::move(state));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() noexcept {}  // behaviours do not throw
    };
    Routine() = default;
    explicit Routine(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    const std::shared_ptr<RoutineState>& state() const { return state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

// Waits `seconds` of game time.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};
// Waits until after this frame has been drawn.
struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};
// Waits until after the next physics step.
struct WaitPhysicsStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};
// Waits until the condition holds, tested once a frame with the timed routines.
// Await a named one (`WaitUntil w{...}; co_await w;`): GCC 12 destroys a
// temporary's condition twice.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

class RoutineScheduler {
public:
    ~RoutineScheduler();
    void start(Routine routine, GameObject& owner);
    void stopAll(const GameObject& owner);

    // Called by the frame loop.
    void resumeTimed(double gameTime);
    void resumeAfterPhysicsStep();
    void resumeEndOfFrame();
    size_t liveCount() const { return all_.size(); }

    // Used by the awaitables of the routine being resumed.
    void waitSeconds(std::coroutine_handle<> h, float seconds);
    void waitEndOfFrame(std::coroutine_handle<> h);
    void waitPhysicsStep(std::coroutine_handle<> h);
    void waitUntil(std::coroutine_handle<> h, std::function<bool()> condition);
    void setGameTime(double t) { gameTime_ = t; }

    static RoutineScheduler* current();
    static void setCurrent(RoutineScheduler* s);

private:
    struct Timed {
        double due;
        unsigned long long seq;
        std::shared_ptr<RoutineState> state;
    };
    struct Until {
        std::function<bool()> condition;
        std::shared_ptr<RoutineState> state;
    };
    std::shared_ptr<RoutineState> stateOf(std::coroutine_handle<> h) const;
    void resume(const std::shared_ptr<RoutineState>& s);
    void forget(const std::shared_ptr<RoutineState>& s);
    void resumeAll(std::vector<std::shared_ptr<RoutineState>>& waiting,
                   std::vector<std::shared_ptr<RoutineState>>& scratch);

    double gameTime_ = 0;
    unsigned long long seq_ = 0;
    std::vector<std::shared_ptr<RoutineState>> all_;
    std::vector<Timed> timed_;
    std::vector<std::shared_ptr<RoutineState>> endOfFrame_;
    std::vector<std::shared_ptr<RoutineState>> physicsStep_;
    std::vector<Until> until_;
    std::vector<Timed> dueScratch_;
    std::vector<Until> untilScratch_;
    std::vector<std::shared_ptr<RoutineState>> endOfFrameScratch_;
    std::vector<std::shared_ptr<RoutineState>> physicsStepScratch_;
};

}  // namespace rb
