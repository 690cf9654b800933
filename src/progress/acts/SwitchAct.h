#pragma once
// The act strip's scroll position when it opens, from the star total: the
// further the player has come, the further along the strip it starts.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/scroll_view.h"

class SwitchAct : public rb::Behaviour {
public:
    const char* typeName() const override { return "SwitchAct"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;

    rb::Ref<rb::ScrollView> _scrollRect;

    // 0 at the first act, 1 at the end of the strip; positions past 1 are
    // the scroll view's to limit.
    static float StartingPosition(int stars);
};
