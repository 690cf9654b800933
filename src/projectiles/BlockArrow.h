#pragma once
// Locks the arrow button during the balloon tutorial of "Level7".
#include "platform/core/behaviour.h"

class BlockArrow : public rb::Behaviour {
public:
    const char* typeName() const override { return "BlockArrow"; }
    void onUpdate() override;
};
