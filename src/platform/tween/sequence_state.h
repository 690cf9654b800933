#pragma once
// The shared timeline behind Sequence handles; the tween system advances it.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/ref.h"
#include "platform/tween/tween.h"

namespace rb {

class SequenceState {
public:
    void add(std::optional<Tween> tween, std::function<void()> callback, bool joined);
    void appendInterval(float seconds);
    void setOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }
    void linkTo(Object& owner) {
        link_.reset(&owner);
        linked_ = true;
    }
    void kill() { killed_ = true; }
    // Back to the start of the timeline, waiting for the next frame.
    void rewind();

    // Waits for the frame after the one it was made or resumed in.
    bool readyToRun(long long frame) const { return frame > holdUntilFrame_; }
    // Plays dt more seconds: starts, updates and ends steps in timeline order.
    void advance(float dt);

    bool finished() const { return finished_; }
    bool killed() const { return killed_; }
    bool playing() const { return !finished_ && !killed_; }
    double duration() const { return duration_; }
    double elapsed() const { return elapsed_; }

    // Whether the tween system holds it; kept by the system.
    bool registered = false;

private:
    struct Step {
        double start = 0;
        std::optional<Tween> tween;
        std::function<void()> callback;
        bool begun = false;
        bool done = false;
    };
    void registerAgain();

    std::vector<Step> steps_;
    size_t firstOpen_ = 0;  // steps before it are done
    double duration_ = 0;   // end of the timeline
    double lastStart_ = 0;  // where the step appended last starts, for joins
    double elapsed_ = 0;
    long long holdUntilFrame_ = 0;
    bool finished_ = false;
    bool killed_ = false;
    bool linked_ = false;
    Ref<Object> link_;
    std::function<void()> onComplete_;

    friend class Sequence;
};

}  // namespace rb
