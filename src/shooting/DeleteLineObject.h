#pragma once
// A marker behaviour of the aiming interface: attaching it changes nothing.
#include "platform/core/behaviour.h"

class DeleteLineObject : public rb::Behaviour {
public:
    const char* typeName() const override { return "DeleteLineObject"; }
};
