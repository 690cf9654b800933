#pragma once
// The first run of the game: hearts and gold to start with.
#include "platform/core/behaviour.h"

class FirstOpen : public rb::Behaviour {
public:
    const char* typeName() const override { return "FirstOpen"; }
    void reflect(rb::Fields&) override {}
    void onFirstFrame() override;
};
