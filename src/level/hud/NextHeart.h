#pragma once
// Beside a heart display: with no heart left, a 0 where the count was (the
// display hides its own count then) and how long until the next free heart.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

class NextHeart : public rb::Behaviour {
public:
    const char* typeName() const override { return "NextHeart"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override { Refresh(); }
    void onUpdate() override { Refresh(); }

    rb::Ref<rb::Text> zeroText;
    rb::Ref<rb::Text> timerText;

private:
    void Refresh();
    int shownMinutes_ = -1;  // what timerText says, so that it is not rebuilt every frame
};
