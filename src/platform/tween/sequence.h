#pragma once
// A timeline of tweens, callbacks and pauses, played in game time by the
// TweenSystem. A Sequence is a handle: copies share one timeline, and the
// timeline lives while a handle or the system holds it.
//
// It starts on the next frame (in the tween system's after-update phase),
// whenever it was made. Steps can be added while it runs, and after it has
// finished: it then plays the new steps from the next frame on.
#include <functional>
#include <memory>

namespace rb {

class Object;
class Tween;
class SequenceState;

class Sequence {
public:
    // An empty handle: every call does nothing.
    Sequence() = default;
    static Sequence create();

    // Starts the tween once everything before it has ended.
    Sequence& append(const Tween& tween);
    // Starts the tween together with the step appended last.
    Sequence& join(const Tween& tween);
    // Runs fn once everything before it has ended.
    Sequence& appendCallback(std::function<void()> fn);
    // Waits before the next appended step.
    Sequence& appendInterval(float seconds);
    // Runs each time the sequence plays to its end (not when killed).
    Sequence& onComplete(std::function<void()> fn);
    // Kills the sequence, without running anything more, once `owner` is destroyed.
    Sequence& linkTo(Object& owner);

    // Plays the same steps again from the start, from the next frame, as if
    // just made: each tween starts from wherever its target is then, each
    // callback runs again. A loop that restarts one sequence allocates nothing
    // after its first cycle. Nothing once killed.
    void restart();
    // Stops at once, leaving values where they are; nothing more runs.
    void kill();
    // Waiting to start or running; false once finished or killed.
    bool isPlaying() const;
    bool isKilled() const;
    // Seconds of the whole timeline, and how far it has played.
    float duration() const;
    float elapsed() const;

    bool valid() const { return state_ != nullptr; }
    bool operator==(const Sequence& o) const { return state_ == o.state_; }

private:
    std::shared_ptr<SequenceState> state_;
};

}  // namespace rb
