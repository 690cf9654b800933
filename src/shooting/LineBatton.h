#pragma once
// Shows or hides the UI image on its own object, for a control that wants it.
#include "platform/core/behaviour.h"

class LineBatton : public rb::Behaviour {
public:
    const char* typeName() const override { return "LineBatton"; }

    void Active(bool active);
};
