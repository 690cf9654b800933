#pragma once
// A hint that bobs: between its world height y and y x 1.05, hopping there
// and back every 0.45 s after a half-second pause. On a canvas (origin at the
// bottom of the screen) a label higher up bobs further.
#include "platform/core/behaviour.h"
#include "platform/core/routine.h"
#include "platform/tween/sequence.h"

class JumpAnimation : public rb::Behaviour {
public:
    const char* typeName() const override { return "JumpAnimation"; }
    void onEnabled() override;
    void onDisabled() override;

    static constexpr float kRise = 1.05f;
    static constexpr float kHopSeconds = 0.45f;
    static constexpr float kFirstWait = 0.5f;

private:
    rb::Routine Loop();

    rb::Sequence up_;
    rb::Sequence down_;
    float y_ = 0;  // world height when enabled
    bool started_ = false;
};
