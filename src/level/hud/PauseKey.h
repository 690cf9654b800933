#pragma once
// Escape, the phone's back button, in a level: opens the pause screen, and
// on the pause screen resumes. Over the win, offer and game-over screens it
// does nothing.
#include "level/hud/InGameUI.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

class PauseKey : public rb::Behaviour {
public:
    const char* typeName() const override { return "PauseKey"; }
    void reflect(rb::Fields& f) override;
    void onUpdate() override;

    rb::Ref<InGameUI> hud;
};
