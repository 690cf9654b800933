#pragma once
// Locks the buttons that move to another act until the stars suffice: the
// button at index i opens at 30 i + 30 stars, and shows a lock until then.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

class BlockSwitchAct : public rb::Behaviour {
public:
    const char* typeName() const override { return "BlockSwitchAct"; }
    void reflect(rb::Fields& f) override;
    void onFirstFrame() override;

    // Each has its lock icon at child 1 of its child 0.
    std::vector<rb::Ref<rb::Button>> _buttonsSwitchAct;
    std::vector<rb::Ref<rb::Button>> _buttonsBack;

    void BlockSwitch(rb::Button* button, int actNumber);
};
