#pragma once
// A window that a button of the scene closes: CloseWindow hides this object.
#include "platform/core/behaviour.h"

class CloseThisWIndow : public rb::Behaviour {
public:
    const char* typeName() const override { return "CloseThisWIndow"; }
    void reflect(rb::Fields& f) override;

    void CloseWindow();
};
