#pragma once
// A window's close button: a click hides the button's parent, the window.
#include "platform/core/behaviour.h"

class CloseThisWindow : public rb::Behaviour {
public:
    const char* typeName() const override { return "CloseThisWindow"; }
    void reflect(rb::Fields& f) override;
    void onFirstFrame() override;

    void Close();
};
