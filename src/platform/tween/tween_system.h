#pragma once
// Plays every live tween sequence, after the frame's updates, in game time:
// nothing moves or starts while the time scale is 0.
#include <memory>
#include <vector>

#include "platform/core/subsystem.h"

namespace rb {

class Runtime;
class SequenceState;

class TweenSystem final : public Subsystem {
public:
    // Joins the runtime's frame until destroyed; the runtime must outlive it.
    explicit TweenSystem(Runtime& runtime);
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // The live tween system, or null.
    static TweenSystem* current();

    // Sequences waiting to start or running.
    int liveCount() const;
    void killAll();

    void afterUpdates() override;

    // Takes a sequence in; Sequence does this on creation and when it resumes.
    void add(std::shared_ptr<SequenceState> sequence);

private:
    Runtime& runtime_;
    std::vector<std::shared_ptr<SequenceState>> live_;
};

}  // namespace rb
